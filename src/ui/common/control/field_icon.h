#pragma once
// A glyph at the start of a text field (a magnifier, a barcode) that only shows what the
// field is for: a picture to assistive technology, named `spokenName`, never a button.

#include "ui/common/text_icon/material_icon.h"

#include <QString>

class QLineEdit;

void addLeadingFieldIcon(QLineEdit* field, MaterialIcon icon, const QString& spokenName);
