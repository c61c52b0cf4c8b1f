#pragma once
// Makes a field that holds a value select it whenever the field gets the focus (the page or
// dialog opening on it, Tab, a click), so that typing replaces the value instead of adding to
// it. A click selects once the button is released, and only if it dragged no selection of its
// own; a click into the field while it has the focus places the cursor as usual.

class QLineEdit;

void selectAllOnFocus(QLineEdit* edit);
