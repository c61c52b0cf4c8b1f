// The word-wrapped label that keeps its measurements: it must answer what a plain label
// answers, also after its text, font, margins or style changed.
#include "ui/common/wrapped_label.h"

#include "core/theme.h"
#include "support/ui_fixture.h"
#include "ui/common/text_label.h"

#include <QLabel>

#include <functional>

namespace {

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
    plain.setFont(wrapped.font());
    plain.setText(wrapped.text());
    EXPECT_EQ(wrapped.sizeHint(), plain.sizeHint()) << step;
    EXPECT_EQ(wrapped.minimumSizeHint(), plain.minimumSizeHint()) << step;
    for (const int width : {40, 120, 300, 120, 1000, 40})
        EXPECT_EQ(wrapped.heightForWidth(width), plain.heightForWidth(width)) << step << " at " << width;
}

TEST_F(WrappedLabelTest, AnswersAsAPlainLabelAcrossChanges)
{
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
        expectMeasuredAsPlain(label, s.step);
    }
}

TEST_F(WrappedLabelTest, FollowsTheTextRoleItIsStyledIn)
{
    // The role's font comes with the style sheet's polish, after the label was measured.
    QLabel* label = textLabel(QStringLiteral("Walk ten times, each walk logged as exercise of the type Walking"),
                              TdTextRole::bodySmall, {.wrap = true});
    auto* wrapped = qobject_cast<WrappedLabel*>(label);
    ASSERT_NE(wrapped, nullptr);
    const int before = wrapped->heightForWidth(150);
    TdTheme::setTextRole(wrapped, TdTextRole::headlineMedium);
    wrapped->ensurePolished();
    EXPECT_GT(wrapped->heightForWidth(150), before);
    expectMeasuredAsPlain(*wrapped, "after the role changed");
    delete label;
}

} // namespace
