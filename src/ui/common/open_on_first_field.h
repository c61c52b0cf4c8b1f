#pragma once
// A form page that opens ready to type: whenever the page itself gets the focus (as the
// navigator gives it to a page it opens), the focus goes on to the first control of its body.

class Page;

void openOnFirstField(Page* page);
