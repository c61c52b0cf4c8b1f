/*
 * Turns a ThemeData into the text of one Qt style sheet. buildStyleSheet scans a fixed template
 * for colour marks, looks their names up in a table that namedColors fills from the theme, and
 * writes the resulting colours in place of the marks. Font rules are generated separately by
 * fontRules, from a table of component fonts and from the text roles, and joined on at the end.
 * The position of a rule matters, because between equally specific selectors the later one wins.
 * Selectors rely on widget properties such as component, textTone and textRole, so the names here
 * have to match the values set on the widgets.
 */
#include "core/theme_style_sheet.h"

#include "core/theme.h"

#include <QHash>
#include <QRegularExpression>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace {

// Colours are written as @name@ (a colour of the scheme, of TdColors or the page
// background), @name%NN@ (that colour at NN % opacity) or @base>overlay%NN@ (the overlay
// colour laid over the base at NN %, Material's hover and pressed state layers).
// Sizes are logical pixels. Minimum heights count without the border.
const char* const kTemplate = R"QSS(
/* Filled buttons: the look of every push button without a component. */
QPushButton {
    background-color: @primary@;
    color: @onPrimary@;
    border: none;
    border-radius: 14px;
    padding: 0px 24px;
    min-width: 16px;
    min-height: 48px;
}
QPushButton:hover { background-color: @primary>onPrimary%8@; }
QPushButton:pressed { background-color: @primary>onPrimary%10@; }
QPushButton:disabled { background-color: @onSurface%12@; color: @onSurface%38@; }

QPushButton[component="destructiveButton"] { background-color: @error@; color: @onError@; }
QPushButton[component="destructiveButton"]:hover { background-color: @error>onError%8@; }
QPushButton[component="destructiveButton"]:pressed { background-color: @error>onError%10@; }
QPushButton[component="destructiveButton"]:disabled { background-color: @onSurface%12@; color: @onSurface%38@; }

QPushButton[component="outlinedButton"] {
    background-color: transparent;
    color: @primary@;
    border: 1px solid @outline@;
    padding: 0px 23px;
    min-height: 46px;
}
QPushButton[component="outlinedButton"]:hover { background-color: @primary%8@; }
QPushButton[component="outlinedButton"]:pressed { background-color: @primary%10@; }
/* An outlined button of a destructive action ("Delete" beside "Duplicate"). */
QPushButton[component="outlinedButton"][textTone="error"] { color: @error@; }
QPushButton[component="outlinedButton"][textTone="error"]:hover { background-color: @error%8@; }
QPushButton[component="outlinedButton"][textTone="error"]:pressed { background-color: @error%10@; }
QPushButton[component="outlinedButton"]:disabled {
    background-color: transparent; color: @onSurface%38@; border-color: @onSurface%12@;
}

QPushButton[component="textButton"], QPushButton[component="snackBarAction"] {
    background-color: transparent;
    color: @primary@;
    border: none;
    border-radius: 22px;
    padding: 0px 12px;
    min-width: 24px;
    min-height: 44px;
}
QPushButton[component="textButton"]:hover { background-color: @primary%8@; }
QPushButton[component="textButton"]:pressed { background-color: @primary%10@; }
QPushButton[component="textButton"]:disabled { background-color: transparent; color: @onSurface%38@; }
/* The action only ever stands on a snack bar, whose dark surface its colour is made for. */
QFrame[component="snackBar"] QPushButton[component="snackBarAction"] { color: @inversePrimary@; }
QFrame[component="snackBar"] QPushButton[component="snackBarAction"]:hover { background-color: @inversePrimary%8@; }
QFrame[component="snackBar"] QPushButton[component="snackBarAction"]:pressed { background-color: @inversePrimary%10@; }

/* Chips: a pill 32 high (taller only for a larger text size); selected ones are filled. */
QPushButton[component="chip"] {
    background-color: @surface@;
    color: @onSurfaceVariant@;
    border: 1px solid @outlineVariant@;
    border-radius: 16px;
    padding: 0px 15px;
    min-width: 0px;
    min-height: 30px;
}
QPushButton[component="chip"]:hover { background-color: @surface>onSurfaceVariant%8@; }
QPushButton[component="chip"]:pressed { background-color: @surface>onSurfaceVariant%10@; }
QPushButton[component="chip"]:checked {
    background-color: @secondaryContainer@; color: @onSecondaryContainer@; border-color: @secondaryContainer@;
}
QPushButton[component="chip"]:checked:hover { background-color: @secondaryContainer>onSecondaryContainer%8@; }
QPushButton[component="chip"]:disabled { background-color: transparent; color: @onSurface%38@; border-color: @onSurface%12@; }

/* Text fields: filled in white, a rounded border that turns primary and 2 wide with focus.
   Padding shrinks by the border's width so that the text keeps its place. */
QLineEdit, QTextEdit, QPlainTextEdit, QComboBox, QAbstractSpinBox {
    background-color: @surface@;
    color: @onSurface@;
    border: 1px solid @outlineVariant@;
    border-radius: 14px;
    padding: 13px 15px;
    selection-background-color: @primary%30@;
    selection-color: @onSurface@;
}
QLineEdit:focus, QTextEdit:focus, QPlainTextEdit:focus, QComboBox:focus, QAbstractSpinBox:focus {
    border: 2px solid @primary@;
    padding: 12px 14px;
}
QLineEdit:disabled, QTextEdit:disabled, QPlainTextEdit:disabled, QComboBox:disabled, QAbstractSpinBox:disabled {
    color: @onSurface%38@;
    border-color: @onSurface%38@;
}
QLineEdit[hasError="true"], QTextEdit[hasError="true"], QPlainTextEdit[hasError="true"],
QComboBox[hasError="true"], QAbstractSpinBox[hasError="true"] { border-color: @error@; }
/* Room for the drop-down arrow, which the application style draws. */
QComboBox::drop-down { border: none; width: 36px; }
QComboBox::down-arrow { image: none; }

/* Switches are drawn by the application style; here only their spacing. */
QCheckBox[component="switch"] { spacing: 12px; min-height: 48px; }

/* Sliders: a 4-high track, primary up to the 20-wide handle. */
QSlider:horizontal { min-height: 48px; }
QSlider::groove:horizontal { height: 4px; border-radius: 2px; background-color: @surfaceContainerHighest@; }
QSlider::sub-page:horizontal { border-radius: 2px; background-color: @primary@; }
QSlider::add-page:horizontal { border-radius: 2px; background-color: @surfaceContainerHighest@; }
QSlider::handle:horizontal {
    width: 20px; height: 20px; margin: -8px 0px; border-radius: 10px; background-color: @primary@;
}
QSlider::sub-page:horizontal:disabled, QSlider::handle:horizontal:disabled { background-color: @onSurface%38@; }
QSlider::groove:horizontal:disabled, QSlider::add-page:horizontal:disabled { background-color: @onSurface%12@; }

/* Linear progress: primary on a primary tinted track. */
QProgressBar {
    background-color: @primary%14@;
    border: none;
    border-radius: 2px;
    min-height: 4px;
    max-height: 4px;
    qproperty-textVisible: false;
}
QProgressBar::chunk { background-color: @primary@; border-radius: 2px; }

/* Containers. Cards are drawn by the application style (fractional borders, shadow). */
QFrame[component="appBar"] { background-color: @pageBackground@; border: none; }
QFrame[component="appBar"][scrolledUnder="true"] {
    background-color: @pageBackground>onSurface%3@; border-bottom: 1px solid @outlineVariant@;
}
QDialog { background-color: @surface@; }
QFrame[component="dialog"] { background-color: @surface@; border: none; border-radius: 20px; }
QFrame[component="sheet"] {
    background-color: @surface@; border: none; border-top-left-radius: 28px; border-top-right-radius: 28px;
}
QFrame[component="dragHandle"] {
    background-color: @onSurfaceVariant%40@; border: none; border-radius: 2px;
    min-width: 32px; max-width: 32px; min-height: 4px; max-height: 4px;
}
QFrame[component="snackBar"] { background-color: @inverseSurface@; border: none; border-radius: 4px; padding: 4px 8px 4px 16px; }
QFrame[component="snackBar"] QLabel { color: @inverseOnSurface@; }
QFrame[component="divider"] {
    background-color: @outlineVariant@; border: none; min-height: 1px; max-height: 1px;
}
QFrame[component="listRow"] { background-color: transparent; border: none; padding: 10px 16px; }

/* Navigation: white bar and rail; the selected destination in primary on a primary tint. */
QFrame[component="navBar"] { background-color: @surface@; border: none; min-height: 68px; max-height: 68px; }
QFrame[component="navRail"] { background-color: @surface@; border: none; }
QToolButton[component="navBarItem"], QToolButton[component="navRailItem"] {
    background-color: transparent;
    color: @onSurfaceVariant@;
    border: none;
    border-radius: 16px;
    padding: 4px 12px;
}
QToolButton[component="navBarItem"]:hover, QToolButton[component="navRailItem"]:hover {
    background-color: @onSurface%8@;
}
QToolButton[component="navBarItem"]:checked, QToolButton[component="navRailItem"]:checked {
    background-color: @primary%14@;
    color: @primary@;
}

QToolTip {
    background-color: @inverseSurface@; color: @inverseOnSurface@; border: none; border-radius: 4px; padding: 4px 8px;
}

/* Label tones. */
QLabel[textTone="muted"] { color: @muted@; }
QLabel[textTone="primary"] { color: @primary@; }
QLabel[textTone="error"] { color: @error@; }
QLabel[textTone="warning"] { color: @warning@; }
QLabel[textTone="success"] { color: @success@; }
/* A struck-out label: a bought item of the shopping list. */
QLabel[struck="true"] { text-decoration: line-through; }
/* ---- Controls: tonal buttons, segmented choices, drop-down lists ---- */
QPushButton[component="tonalButton"] { background-color: @secondaryContainer@; color: @onSecondaryContainer@; }
QPushButton[component="tonalButton"]:hover { background-color: @secondaryContainer>onSecondaryContainer%8@; }
QPushButton[component="tonalButton"]:pressed { background-color: @secondaryContainer>onSecondaryContainer%10@; }
QPushButton[component="tonalButton"]:disabled { background-color: @onSurface%12@; color: @onSurface%38@; }

/* Segments sit edge to edge; only the outer ends are rounded, and the inner borders are single. */
QPushButton[component="segment"] {
    background-color: transparent;
    color: @onSurface@;
    border: 1px solid @outline@;
    border-radius: 0px;
    padding: 0px 14px;
    min-width: 24px;
    min-height: 30px;
}
QPushButton[component="segment"][segmentEdge="first"] { border-top-left-radius: 16px; border-bottom-left-radius: 16px; }
QPushButton[component="segment"][segmentEdge="middle"], QPushButton[component="segment"][segmentEdge="last"] {
    border-left: none;
}
QPushButton[component="segment"][segmentEdge="last"] { border-top-right-radius: 16px; border-bottom-right-radius: 16px; }
QPushButton[component="segment"]:hover { background-color: @onSurface%8@; }
QPushButton[component="segment"]:checked { background-color: @secondaryContainer@; color: @onSecondaryContainer@; }
QPushButton[component="segment"]:checked:hover { background-color: @secondaryContainer>onSecondaryContainer%8@; }
QPushButton[component="segment"]:disabled { color: @onSurface%38@; border-color: @onSurface%12@; }

/* Tabs: the text in the muted tone over a divider, the current tab's in primary over a
   3-high primary line. */
QTabBar::tab {
    background-color: transparent;
    color: @onSurfaceVariant@;
    border: none;
    border-bottom: 1px solid @outlineVariant@;
    padding: 0px 16px 2px 16px;
    min-height: 46px;
}
QTabBar::tab:hover { background-color: @onSurface%8@; }
QTabBar::tab:selected { color: @primary@; border-bottom: 3px solid @primary@; padding-bottom: 0px; }

/* The list of a drop-down field: the surface, roomy rows, the chosen row tinted. */
QComboBox QAbstractItemView {
    background-color: @surface@;
    color: @onSurface@;
    border: 1px solid @outlineVariant@;
    padding: 4px 0px;
    outline: none;
    selection-background-color: @onSurface%8@;
    selection-color: @onSurface@;
}
QComboBox QAbstractItemView::item { min-height: 40px; padding-left: 12px; padding-right: 12px; border: none; }
QComboBox QAbstractItemView::item:selected { background-color: @onSurface%8@; color: @onSurface@; }
/* ---- end of controls ---- */

/* --- Dialogs, sheets and pages (shared mechanisms) --- */
/* A themed dialog paints its own surface: rounded, its corners see-through, where the desktop
   composes windows; square elsewhere. */
QDialog[component="dialog"] { background-color: transparent; }
/* --- end of dialogs, sheets and pages --- */
)QSS";

// Fonts of the components, from the text styles: a size or weight of 0 keeps the style's.
struct ComponentFont {
    // Goes into the rule unchanged in front of the brace, so it may be a comma-separated list, as
    // in the text fields' row, or carry property conditions.
    const char* selector;
    // The text style the row starts from; whatever size and weight leave at 0 comes from here, as
    // do the letter spacing and the growth with the text scale.
    TdTextRole role;
    // In pixels at the normal text scale, not the final size: fontRules multiplies it by the scale
    // of the role.
    int size;
    int weight;
};
// Every row makes a complete rule from its role and does not inherit from the row above. That is
// why the checked navBarItem row repeats the size 12: with 0 it would take the role's own size,
// and the label could change size when selected. The checked="true" rows test a property, not the
// :checked state, so they take effect when the widget is polished again, which
// TdStyle::restyleToggledItem sees to on each toggle.
constexpr ComponentFont kComponentFonts[] = {
    {"QPushButton", TdTextRole::labelLarge, 15, 0},
    {"QPushButton[component=\"chip\"]", TdTextRole::labelLarge, 14, 0},
    {"QLineEdit, QTextEdit, QPlainTextEdit, QComboBox, QAbstractSpinBox", TdTextRole::bodyLarge, 0, 0},
    {"QTabBar", TdTextRole::titleSmall, 0, 0},
    {"QToolButton[component=\"navBarItem\"]", TdTextRole::labelSmall, 12, 500},
    {"QToolButton[component=\"navBarItem\"][checked=\"true\"]", TdTextRole::labelSmall, 12, 700},
    {"QToolButton[component=\"navRailItem\"]", TdTextRole::labelMedium, 0, 0},
    {"QToolButton[component=\"navRailItem\"][checked=\"true\"]", TdTextRole::labelMedium, 0, 700},
};

// Writes one complete rule. The first arg call fills %1 and %2 together, in one pass, so a percent
// sign in the selector could not be taken for a placeholder; the later calls each fill the lowest
// number left, so they have to stay in the order size, weight, spacing.
QString fontRule(const QString& selector, const TdTextStyle& style)
{
    // Line heights have no style sheet property; painters take them from TdTextStyle.
    return QStringLiteral("%1 { font-family: \"%2\"; font-size: %3px; font-weight: %4; letter-spacing: %5px; }\n")
        .arg(selector, QLatin1String(kTdFontFamily))
        .arg(style.pixelSize)
        .arg(style.weight)
        .arg(style.letterSpacing);
}

// Component fonts first, then the text roles, so that a role set on a button wins over the
// button's own font; selected navigation labels stay heavier (their selector is more specific).
QString fontRules(const TdTextStyles& text)
{
    QString rules = QStringLiteral("\n/* Fonts. */\n");
    for (const ComponentFont& c : kComponentFonts) {
        TdTextStyle style = text[c.role];
        // A copy of the theme's style for the role, so the changes below stay within this row and
        // the role's own rule further down is written from the unchanged style.
        if (c.size) {
            // The size is that of the normal text scale: it grows with the role's own.
            const double scale = double(style.pixelSize) / TdTextStyles::standard()[c.role].pixelSize;
            // For example, a role of 16 pixels in the standard styles that the theme sets to 20
            // has a scale of 1.25, so a row size of 15 becomes 18.75 and is rounded to 19. The
            // lower bound of 1 keeps a very small scale from rounding the size down to 0.
            style = style.withSize(std::max(1, int(std::lround(c.size * scale))));
        }
        // Independent of the size: a row may change one, both or neither, as the QTabBar row does,
        // which then repeats its role's style under its own selector.
        if (c.weight)
            style = style.withWeight(c.weight);
        rules += fontRule(QLatin1String(c.selector), style);
    }
    // The cast needs the roles to be numbered from 0 without gaps up to kTdTextRoleCount. These
    // rules have to follow the component ones: QWidget[textRole="..."] and
    // QPushButton[component="chip"] both name one type and one property, so they are equally
    // specific and the later rule wins. A checked navigation row names two properties and so still
    // beats a role.
    for (int i = 0; i < kTdTextRoleCount; ++i) {
        const auto role = static_cast<TdTextRole>(i);
        rules += fontRule(QStringLiteral("QWidget[textRole=\"%1\"]").arg(textRoleName(role)), text[role]);
    }
    return rules;
}

// Alpha is written from 0 to 255, as Qt style sheets accept it, and not as the fraction used in
// web CSS. An opaque colour marked %40 therefore ends in 102.
QString cssColor(const QColor& c)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

// Blends the layer into the base, channel by channel, and returns a single colour with the base's
// own alpha. A filled button thus stays as opaque under the pointer as it was before. With a white
// base and an opaque black layer at 0.08, each channel goes from 1 to 0.92.
QColor overlay(const QColor& base, const QColor& layer, qreal opacity)
{
    // The layer's own transparency counts too: a half-transparent layer at 10 % is mixed in at
    // 0.05. While this share lies between 0 and 1, each mixed channel lies between those of the
    // base and the layer.
    const qreal a = layer.alphaF() * opacity;
    auto mix = [a](float b, float l) { return b + (l - b) * float(a); };
    return QColor::fromRgbF(mix(base.redF(), layer.redF()), mix(base.greenF(), layer.greenF()),
                            mix(base.blueF(), layer.blueF()), base.alphaF());
}

// Maps the names allowed between the @ signs to this theme's colours. The two role tables pair a
// name with a pointer to a member, so a colour added to either table can be used in the template
// without a change here. Names are case-sensitive.
QHash<QString, QColor> namedColors(const ThemeData& theme)
{
    QHash<QString, QColor> colors;
    for (const TdColorRole& role : kTdColorRoles)
        colors.insert(QString::fromLatin1(role.name), theme.colors.*role.member);
    for (const TdColorField& field : kTdColorFields)
        colors.insert(QString::fromLatin1(field.name), theme.td.*field.member);
    // Inserting replaces an existing entry, so this would take precedence over a table colour of
    // the same name, just as the kTdColorFields entries do over the scheme's.
    colors.insert(QStringLiteral("pageBackground"), theme.pageBackground);
    return colors;
}

} // namespace

// Builds the text anew on every call and keeps nothing of the theme, so a changed theme needs
// another call to show in the sheet.
QString buildStyleSheet(const ThemeData& theme)
{
    // Captures the base, the layer and the percentage: @primary>onPrimary%8@ gives primary,
    // onPrimary and 8, while @muted@ gives muted and two empty strings. The layer has to come
    // before the percentage. Text that does not fit this form is no match and stays in the sheet
    // without a warning. Static, so the pattern is set up once and reused by later calls.
    static const QRegularExpression token(QStringLiteral("@(\\w+)(?:>(\\w+))?(?:%(\\d+))?@"));
    const QHash<QString, QColor> colors = namedColors(theme);
    // The template has to keep to Latin-1 characters; the bytes of a UTF-8 character beyond ASCII
    // would each become a separate character here.
    const QString source = QString::fromLatin1(kTemplate);

    QString sheet;
    // Short marks grow when replaced: @primary@ has 9 characters, an rgba value up to 24. The
    // extra quarter saves reallocations and is no limit.
    sheet.reserve(source.size() + source.size() / 4);
    // Position in source up to which the text has been dealt with. If the first mark covers
    // positions 10 to 18, the ten characters before it are copied and this becomes 19, where the
    // next copy starts.
    qsizetype done = 0;
    for (auto it = token.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        sheet += QStringView(source).mid(done, m.capturedStart() - done);
        // Moved on before the names are checked, so that the early continue below also leaves it
        // past the mark; otherwise the next round would copy the unknown mark a second time.
        done = m.capturedEnd();
        const QString baseName = m.captured(1), layerName = m.captured(2);
        if (!colors.contains(baseName) || (!layerName.isEmpty() && !colors.contains(layerName))) {
            // Left as written, so that the sheet fails to parse where the name is misspelt.
            qWarning("Theme style sheet: unknown colour in %s", qPrintable(m.captured(0)));
            sheet += m.captured(0);
            continue;
        }
        // Without a percentage, @name@ keeps the colour's own alpha and @base>overlay@ lays the
        // overlay on in full. The test is for missing text and not for zero, so %0 does mean 0.
        // Percentages in the template are expected to lie between 0 and 100.
        const qreal opacity = m.captured(3).isEmpty() ? 1.0 : m.captured(3).toInt() / 100.0;
        QColor color = colors.value(baseName);
        // The percentage means different things in the two branches. With a layer it is the
        // layer's share in the mix; without one it scales the colour's alpha, so a colour that is
        // already half transparent comes out at 0.2 when marked %40.
        if (!layerName.isEmpty())
            color = overlay(color, colors.value(layerName), opacity);
        else
            color.setAlphaF(color.alphaF() * opacity);
        sheet += cssColor(color);
    }
    // The text after the last mark, or the whole template if it holds none, since done is then
    // still 0.
    sheet += QStringView(source).mid(done);
    // Added after the replacement, so the font rules are not searched for colour marks.
    return sheet + fontRules(theme.text);
}
