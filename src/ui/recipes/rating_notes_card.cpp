/*
 * Shows and edits one recipe's rating and note, both held in the app state under the recipe's id.
 * The constructor builds the widgets once, and refresh() then fills them from the state. A tap on
 * a star or on the note writes to the state only and does not redraw the card, so refresh() has to
 * run after a change for it to show.
 */
#include "ui/recipes/rating_notes_card.h"

#include "data/app_state/app_state.h"
#include "ui/common/control/icon_button.h"
#include "ui/common/list_card/tap_surface.h"
#include "ui/common/page/state_access.h"
#include "ui/common/sheet_dialog/prompt_text.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

QString notePlaceholder()
{
    return RatingNotesCard::tr("Add your personal notes…");
}

// The tappable note: a rounded box with a border around the text.
class NoteBox : public TapSurface {
public:
    static constexpr int radius = 12;

    explicit NoteBox(QWidget* parent) : TapSurface(radius, parent) {}

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // The base paints first, so that the border lies on top of its background.
        TapSurface::paintEvent(event);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(TdTheme::colors().outlineVariant, 1));
        painter.setBrush(Qt::NoBrush);
        // A one-pixel pen is centred on its path, so the path runs half a pixel inside the edge:
        // in a box 100 wide it goes from 0.5 to 99.5 and the stroke fills 0 to 100, with nothing
        // clipped.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    }
};

// An unrated recipe reads as 0, which is below the first star and so lights none.
int ratingOf(const QString& id)
{
    return StateAccess::appRead().ratings.value(id, 0);
}

} // namespace

RatingNotesCard::RatingNotesCard(const QString& recipeId, QWidget* parent)
    : SectionCard(nullptr, tr("My Rating & Notes"), parent), recipeId_(recipeId)
{
    setObjectName(QStringLiteral("ratingNotesCard"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    auto* starRow = new QHBoxLayout;
    starRow->setSpacing(0);
    for (int n = 1; n <= 5; ++n) {
        auto* star = new IconButton(MaterialIcon::star, n == 1 ? tr("1 star") : tr("%1 stars").arg(n), content);
        star->setObjectName(QStringLiteral("recipeStar%1").arg(n));
        star->setMetrics(IconButton::defaultSize, starGlyph);
        // n is captured by value, because the loop variable is gone when the click comes.
        connect(star, &IconButton::clicked, this, [this, n] { tapStar(n); });
        starRow->addWidget(star);
        stars_.append(star);
    }
    starRow->addSpacing(8);
    rating_ = textLabel({}, TdTextRole::bodyMedium, {.objectName = QStringLiteral("recipeRatingText")}, content);
    starRow->addWidget(rating_);
    starRow->addStretch(1);
    column->addLayout(starRow);

    noteBox_ = new NoteBox(content);
    noteBox_->setObjectName(QStringLiteral("recipeNoteBox"));
    auto* boxLayout = new QVBoxLayout(noteBox_);
    boxLayout->setContentsMargins(16, 14, 16, 14);
    note_ = textLabel({}, TdTextRole::bodyMedium, {.wrap = true, .objectName = QStringLiteral("recipeNote")}, noteBox_);
    boxLayout->addWidget(note_);
    connect(noteBox_, &TapSurface::tapped, this, &RatingNotesCard::editNote);
    column->addWidget(noteBox_);

    setChild(content);
    // Comes last, since it uses the stars, both labels and the note box.
    refresh();
}

void RatingNotesCard::refresh()
{
    const int rating = ratingOf(recipeId_);
    for (int n = 1; n <= int(stars_.size()); ++n) {
        IconButton* star = stars_[n - 1];
        const bool lit = n <= rating;
        star->setIcon(lit ? MaterialIcon::starFilled : MaterialIcon::star);
        star->setColorSource(lit ? IconView::ColorSource([] { return TdTheme::td().fat; })
                                 : IconView::ColorSource([] { return TdTheme::colors().outline; }));
    }
    rating_->setText(rating > 0 ? tr("%1 of 5").arg(rating) : tr("Not rated"));

    const QString note = StateAccess::appRead().recipeNotes.value(recipeId_);
    note_->setText(note.isEmpty() ? notePlaceholder() : note);
    // An invalid QVariant removes the dynamic property, so a real note loses the muted tone that
    // the placeholder had. Setting a property does not restyle a widget by itself, hence the
    // restyle after it.
    note_->setProperty(TdTheme::textToneProperty,
                       note.isEmpty() ? QVariant(textToneName(TdTextTone::muted)) : QVariant());
    TdTheme::restyle(note_);
    // Read back from the label, so an empty note is announced with the placeholder's text.
    noteBox_->setAccessibleName(tr("My notes: %1").arg(note_->text()));
}

void RatingNotesCard::tapStar(int n)
{
    // Compared with the state, not with the stars on screen: at a rating of 4, tapping 4 stores 0
    // and tapping 3 stores 3.
    StateAccess::appRead().rateRecipe(recipeId_, n == ratingOf(recipeId_) ? 0 : n);
}

void RatingNotesCard::editNote()
{
    const QString note = StateAccess::appRead().recipeNotes.value(recipeId_);
    // The callback holds copies and not the card, so it does not depend on the card still existing
    // when the answer arrives.
    const QString id = recipeId_;
    promptText(this, tr("My notes"), {.initial = note, .maxLines = 5}, [id](std::optional<QString> text) {
        // No value leaves the stored note as it is; an empty text is still passed on.
        if (text)
            StateAccess::appRead().setRecipeNote(id, *text);
    });
}
