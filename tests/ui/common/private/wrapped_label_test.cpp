// The word-wrapped label that keeps its measurements: it must answer what a plain label
// answers, also after its text, font, margins or style changed.
#include "ui/common/private/wrapped_label.h"

#include "support/ui_fixture.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/theme/theme.h"

#include <QLabel>

#include <functional>
#include <memory>

namespace {

// Holds a WrappedLabel against a plain QLabel as the reference, in measurements and in painted
// pixels. expectMeasuredAsPlain() copies the settings of the wrapped label to a new QLabel and
// compares the size hints and the heights for a row of widths; the measuring tests call it after
// each change or placing. The painting test instead sets up both labels side by side and compares
// grabbed images. Expected sizes are therefore not written down as numbers, and the checks follow
// the fonts and the theme in use.
class WrappedLabelTest : public UiTest {};

// A plain label set up as the wrapped one is, measured afresh for every answer.
void expectMeasuredAsPlain(const WrappedLabel& wrapped, const char* step)
{
    QLabel plain;
    plain.setTextFormat(wrapped.textFormat());
    plain.setWordWrap(wrapped.wordWrap());
    plain.setAlignment(wrapped.alignment());
    plain.setMargin(wrapped.margin());
    plain.setIndent(wrapped.indent());
    plain.setContentsMargins(wrapped.contentsMargins());
    plain.setMinimumWidth(wrapped.minimumWidth());
    // Takes the font the wrapped label has right now, so a theme font must have arrived by polish
    // before this helper is called. Otherwise the two labels could be measured in different fonts.
    plain.setFont(wrapped.font());
    plain.setText(wrapped.text());
    EXPECT_EQ(wrapped.sizeHint(), plain.sizeHint()) << step;
    EXPECT_EQ(wrapped.minimumSizeHint(), plain.minimumSizeHint()) << step;
    // 120 and 40 come back after other widths, so an answer kept for one width must not be given
    // for another. 0 and 1 leave no room for a word, and QWIDGETSIZE_MAX is the widest a widget
    // can be.
    for (const int width : {40, 120, 300, 120, 1000, 40, 0, 1, 161, 275, 596, 2000, QWIDGETSIZE_MAX})
        EXPECT_EQ(wrapped.heightForWidth(width), plain.heightForWidth(width)) << step << " at " << width;
}

TEST_F(WrappedLabelTest, AnswersAsAPlainLabelAcrossChanges)
{
    // One label goes through all the steps and the changes add up: by "no wrapping" it has the
    // longer text, the doubled font, margin 9, indent 14 and the contents margins.
    WrappedLabel label;
    label.setText(QStringLiteral("Log protein on thirty days"));
    expectMeasuredAsPlain(label, "first text");

    // Every change below would leave the heights measured before it wrong.
    const struct {
        const char* step;
        std::function<void(WrappedLabel&)> change;
    } steps[] = {
        {"longer text",
         [](WrappedLabel& l) {
             l.setText(QStringLiteral("Reach your protein target on thirty days, counted across every day you logged"));
         }},
        {"larger font",
         [](WrappedLabel& l) {
             QFont font = l.font();
             // pixelSize() is -1 for a font sized in points. Doubling that would give an invalid
             // size, which Qt ignores, and the step would change nothing; 28 is used then.
             font.setPixelSize(font.pixelSize() > 0 ? font.pixelSize() * 2 : 28);
             l.setFont(font);
         }},
        {"margin", [](WrappedLabel& l) { l.setMargin(9); }},
        {"indent", [](WrappedLabel& l) { l.setIndent(14); }},
        {"contents margins", [](WrappedLabel& l) { l.setContentsMargins(5, 0, 11, 3); }},
        {"no wrapping", [](WrappedLabel& l) { l.setWordWrap(false); }},
    };
    for (const auto& s : steps) {
        s.change(label);
        // Measuring after every single change does two things: it ties a stale height to the step
        // that caused it, and it fills the label with measurements that the next change has to
        // discard.
        expectMeasuredAsPlain(label, s.step);
    }
}

TEST_F(WrappedLabelTest, MeasuresEveryKindOfTextAsAPlainLabel)
{
    // Texts it breaks into lines itself and texts it leaves to the plain measure, in the
    // theme's fonts, placed in the ways labels are.
    const QString texts[] = {
        QStringLiteral("Earned"),
        QStringLiteral("7 Days Logged"),
        QStringLiteral("0 days logged in total. Missing a day never takes anything away."),
        QStringLiteral("Reach 90% of your protein target on 10 days.  Two spaces, then a trailing one "),
        QStringLiteral("Supercalifragilisticexpialidociousandthensome word"),
        QStringLiteral("Crème brûlée, 120 g / 4.2 oz — well-known café-style dessert"),
        QStringLiteral("A first line\nand a second one after a break"),
        QStringLiteral("Tab\tseparated and\rreturned"),
        QStringLiteral("Salt & pepper"),
        QStringLiteral("\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd and some more words"),
    };
    const TdTextRole roles[] = {TdTextRole::bodySmall, TdTextRole::titleSmall, TdTextRole::titleLarge,
                                TdTextRole::labelLarge, TdTextRole::headlineMedium};
    const struct {
        const char* name;
        std::function<void(WrappedLabel&)> place;
    } placings[] = {
        {"as made", [](WrappedLabel&) {}},
        {"centred", [](WrappedLabel& l) { l.setAlignment(Qt::AlignCenter); }},
        {"at the right", [](WrappedLabel& l) { l.setAlignment(Qt::AlignRight | Qt::AlignVCenter); }},
        {"at the bottom", [](WrappedLabel& l) { l.setAlignment(Qt::AlignLeft | Qt::AlignBottom); }},
        {"at least 90 wide", [](WrappedLabel& l) { l.setMinimumWidth(90); }},
        {"with a margin and an indent",
         [](WrappedLabel& l) {
             l.setMargin(3);
             l.setIndent(6);
         }},
    };
    // 5 roles, 10 texts and 6 placings make 300 labels, each made anew so that nothing measured
    // for one case reaches the next.
    for (const TdTextRole role : roles) {
        for (const QString& text : texts) {
            for (const auto& p : placings) {
                QLabel* made = textLabel(text, role, {.wrap = true});
                // The cast is unchecked and relies on textLabel() making a WrappedLabel when
                // `wrap` is set; FollowsTheTextRoleItIsStyledIn checks that with qobject_cast.
                auto* wrapped = static_cast<WrappedLabel*>(made);
                // Brings in the role's font now. expectMeasuredAsPlain() copies the font before it
                // asks for any size, so a later polish would come too late for the plain label.
                wrapped->ensurePolished();
                p.place(*wrapped);
                const std::string step = text.toStdString() + " " + p.name + " in " + textRoleName(role).toStdString();
                expectMeasuredAsPlain(*wrapped, step.c_str());
                // The label was made without a parent, so nothing else deletes it.
                delete made;
            }
        }
    }
}

TEST_F(WrappedLabelTest, PaintsWhatAPlainLabelPaints)
{
    // Painted from its kept shaping where it can, else as a plain label: either way the
    // pixels of a plain label set up alike, at every size a layout may give it.
    const QString texts[] = {
        QStringLiteral("Earned"),
        QStringLiteral("0 days logged in total. Missing a day never takes anything away."),
        QStringLiteral("Supercalifragilisticexpialidociousandthensome word"),
        QStringLiteral("Crème brûlée, 120 g / 4.2 oz — well-known café-style dessert"),
        QStringLiteral("A first line\nand a second one after a break"),
    };
    const struct {
        const char* name;
        // Takes a QLabel, not a WrappedLabel, so that the same function can set up both labels of
        // a pair.
        std::function<void(QLabel&)> place;
    } placings[] = {
        {"as made", [](QLabel&) {}},
        {"centred", [](QLabel& l) { l.setAlignment(Qt::AlignCenter); }},
        {"at the top", [](QLabel& l) { l.setAlignment(Qt::AlignLeft | Qt::AlignTop); }},
        {"at the bottom", [](QLabel& l) { l.setAlignment(Qt::AlignLeft | Qt::AlignBottom); }},
        {"centred at the bottom", [](QLabel& l) { l.setAlignment(Qt::AlignHCenter | Qt::AlignBottom); }},
        {"at the right", [](QLabel& l) { l.setAlignment(Qt::AlignRight | Qt::AlignVCenter); }},
        {"with a margin", [](QLabel& l) { l.setMargin(5); }},
        {"with contents margins", [](QLabel& l) { l.setContentsMargins(7, 2, 3, 4); }},
        {"muted", [](QLabel& l) { TdTheme::setTextTone(&l, TdTextTone::muted); }},
        {"disabled", [](QLabel& l) { l.setEnabled(false); }},
    };
    // grab() renders a label without showing it, and the QImage made from it can be compared pixel
    // by pixel with ==.
    const auto picture = [](QLabel& label, QSize size) {
        label.resize(size);
        return label.grab().toImage();
    };
    for (const TdTextRole role : {TdTextRole::bodySmall, TdTextRole::titleLarge}) {
        for (const QString& text : texts) {
            for (const auto& p : placings) {
                std::unique_ptr<QLabel> wrapped(textLabel(text, role, {.wrap = true}));
                QLabel plain;
                plain.setTextFormat(Qt::PlainText);
                plain.setWordWrap(true);
                // Nothing is copied from the wrapped label here: the plain one gets its font and
                // colours from the theme by the same role, so the theme has to style both alike.
                TdTheme::setTextRole(&plain, role);
                plain.setText(text);
                p.place(*wrapped);
                p.place(plain);
                wrapped->ensurePolished();
                plain.ensurePolished();
                // Measured on the plain label, after polish, so the reference sets the size. With
                // a fitting height of 40 the heights tried at width 160 are 40, 63 and 20: exact,
                // with 23 spare pixels that show the vertical alignment, and cut off.
                const int fitting = plain.heightForWidth(160);
                // Wider and narrower than it likes, as high as it needs, higher, and too low.
                for (const QSize size : {QSize(160, fitting), QSize(160, fitting + 23), QSize(160, fitting / 2),
                                         QSize(431, plain.heightForWidth(431)), QSize(37, 90)}) {
                    // The same pair goes through all five sizes, so lines kept for width 160 must
                    // not be painted again at 431 or 37.
                    EXPECT_EQ(picture(*wrapped, size), picture(plain, size))
                        << text.toStdString() << " " << p.name << " in " << textRoleName(role).toStdString() << " at "
                        << size.width() << "x" << size.height();
                }
            }
        }
    }
}

TEST_F(WrappedLabelTest, FollowsTheTextRoleItIsStyledIn)
{
    // The role's font comes with the theme's polish, after the label was measured.
    QLabel* label = textLabel(QStringLiteral("Walk ten times, each walk logged as exercise of the type Walking"),
                              TdTextRole::bodySmall, {.wrap = true});
    auto* wrapped = qobject_cast<WrappedLabel*>(label);
    ASSERT_NE(wrapped, nullptr);
    // Asked before the role changes, so that a height for width 150 in the small font may already
    // be kept when the same width is asked again below.
    const int before = wrapped->heightForWidth(150);
    TdTheme::setTextRole(wrapped, TdTextRole::headlineMedium);
    wrapped->ensurePolished();
    // Shows that the larger font really arrived. The comparison after it could not tell, because
    // it copies whatever font the label has and would also pass with the old one.
    EXPECT_GT(wrapped->heightForWidth(150), before);
    expectMeasuredAsPlain(*wrapped, "after the role changed");
    delete label;
}

} // namespace
