#pragma once
// The frame of the settings pages that edit fields of the profile. The page edits a copy of
// the stored profile (the draft) and stores nothing until "Save": then it checks the draft
// (a message shows in a warning banner under the content), stores it (profile_draft_store.h)
// and, on a page whose fields feed the target recommendation, offers the new recommended
// targets when they moved enough. It closes with the toast "Saved.". Back and Esc discard
// the draft; Enter in a one-line field saves. It opens with the focus in its first field.
//
// The content is built once over the draft. Views edit the draft in place and call
// onChanged after a choice, which clears the message and runs the content's refresh; text
// fields change the draft without calling it, so a message stays while the user types.

#include "domain/models/profile.h"
#include "ui/common/page/page.h"

#include <functional>
#include <optional>

class InfoBanner;
class QPushButton;

class EditPage : public Page {
    Q_OBJECT
public:
    struct Content {
        QWidget* view = nullptr;
        std::function<void()> refresh; // shows the draft again after onChanged; optional
    };
    using BuildContent = std::function<Content(Profile& draft, std::function<void()> onChanged)>;
    using Validate = std::function<std::optional<QString>(const Profile& draft)>;

    EditPage(const QString& title, const BuildContent& build, Validate validate = {}, bool recalculates = false,
             QWidget* parent = nullptr);

    Profile& draft() { return draft_; }
    bool recalculates() const { return recalculates_; }
    // The message of the last failed check; empty when none shows.
    QString error() const;
    InfoBanner* errorBanner() const { return banner_; }
    QPushButton* saveButton() const { return save_; }

    void save();

private:
    void changed();
    void setError(const QString& message);

    Profile draft_;
    Validate validate_;
    bool recalculates_;
    std::function<void()> refresh_;
    QWidget* bannerBox_;
    InfoBanner* banner_;
    QPushButton* save_;
    bool offerOpen_ = false;
};

// `page` with that object name, for the pages made by functions.
EditPage* withName(EditPage* page, const char* objectName);

// Closes a settings page after a save and shows "Saved." over its opener; nothing once the
// page is no longer shown.
void closeSaved(Page* page);

// The footer the settings pages share: a filled "Save" button running `onSave`, fixed under
// the body in a column as wide as the body's. Gives the button.
QPushButton* addSaveFooter(Page* page, std::function<void()> onSave);
