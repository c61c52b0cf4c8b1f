#pragma once
// The Terms of Use and Privacy pages: fixed texts shown as TextPages.

#include <QString>

class TextPage;

QString termsOfUseText();
QString privacyText();

TextPage* makeTermsOfUsePage();
TextPage* makePrivacyPage();
