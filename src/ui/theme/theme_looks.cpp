/*
 * Works out fill, text and border colours from a ThemeData and a TdState, without painting
 * anything or keeping state between calls. tdButtonLook sends each kind of button to one of four
 * helpers, while the other look functions pick scheme colours themselves. Hover and press tints
 * come in two forms: tdTranslucent leaves an alpha for the painter to blend, tdLayered blends in
 * advance over a known base. tdTextLooks runs these same functions over a table of states, so the
 * looks it lists are the ones they return for painting.
 */
#include "ui/theme/theme_looks.h"

namespace {

// Alpha 0 doubles as the mark for "no colour here": inkLook tests a border's alpha, and
// tdTextLooks sees through such a fill.
const QColor kNone(0, 0, 0, 0);

// QColor stores more than 8 bits a channel; reading the integer channels and building a new colour
// drops the rest, so equal-looking results also compare and blend equally.
QColor whole(const QColor& c)
{
    return QColor(c.red(), c.green(), c.blue(), c.alpha());
}

// Material's disabled control: content at 38 %, a container or outline at 12 %.
QColor disabledContent(const ThemeData& t)
{
    // An opaque onSurface ends with alpha 97 of 255, so the label dims towards whatever lies
    // behind it.
    return tdTranslucent(t.colors.onSurface, 38);
}

QColor disabledContainer(const ThemeData& t)
{
    return tdTranslucent(t.colors.onSurface, 12);
}

// A button filled in `base` with its label in `on`: pressed deepens the layer over hover.
TdLook filledLook(const ThemeData& t, const QColor& base, const QColor& on, const TdState& s)
{
    // Tested before the interaction states, so a disabled button looks the same whether or not
    // pressed is still set.
    if (!s.enabled)
        return {disabledContainer(t), disabledContent(t), kNone};
    // Pressed comes first because a button pressed with the mouse is normally hovered too; the
    // other order would never show the stronger layer. The result keeps the alpha of `base`, so an
    // opaque button stays opaque.
    const QColor fill = s.pressed ? tdLayered(base, on, 10) : s.hovered ? tdLayered(base, on, 8) : whole(base);
    return {fill, whole(on), kNone};
}

// A transparent button with its label in `ink` and its state layers in the same colour.
TdLook inkLook(const ThemeData& t, const QColor& ink, const TdState& s, const QColor& border = kNone)
{
    // The border's alpha tells outlined kinds from text ones; without the test a disabled text
    // button would gain an outline.
    if (!s.enabled)
        return {kNone, disabledContent(t), border.alpha() ? disabledContainer(t) : kNone};
    // The layer stays translucent here, as the button has no base of its own to blend it with.
    const QColor fill = s.pressed ? tdTranslucent(ink, 10) : s.hovered ? tdTranslucent(ink, 8) : kNone;
    return {fill, whole(ink), whole(border)};
}

// Unlike inkLook, an enabled chip always gets a fill of its own, surface or secondaryContainer, so
// what lies behind it does not tint it.
TdLook chipLook(const ThemeData& t, const TdState& s)
{
    const TdColorScheme& c = t.colors;
    if (!s.enabled)
        return {kNone, disabledContent(t), disabledContainer(t)};
    // Selection decides before pressed is looked at: a checked chip has a hover layer but none for
    // the press. Its border takes the container colour without the layer.
    if (s.checked) {
        const QColor fill =
            s.hovered ? tdLayered(c.secondaryContainer, c.onSecondaryContainer, 8) : whole(c.secondaryContainer);
        return {fill, whole(c.onSecondaryContainer), whole(c.secondaryContainer)};
    }
    const QColor fill = s.pressed   ? tdLayered(c.surface, c.onSurfaceVariant, 10)
                        : s.hovered ? tdLayered(c.surface, c.onSurfaceVariant, 8)
                                    : whole(c.surface);
    return {fill, whole(c.onSurfaceVariant), whole(c.outlineVariant)};
}

// A segment keeps its selection while disabled; pressing it shows no layer of its own.
TdLook segmentLook(const ThemeData& t, const TdState& s)
{
    // The fill is settled before the disabled case returns, which is how a disabled checked
    // segment keeps secondaryContainer while its label and border dim.
    const TdColorScheme& c = t.colors;
    const bool hovered = s.enabled && s.hovered;
    QColor fill = kNone;
    if (s.checked)
        fill = hovered ? tdLayered(c.secondaryContainer, c.onSecondaryContainer, 8) : whole(c.secondaryContainer);
    else if (hovered)
        fill = tdTranslucent(c.onSurface, 8);
    if (!s.enabled)
        return {fill, disabledContent(t), disabledContainer(t)};
    return {fill, whole(s.checked ? c.onSecondaryContainer : c.onSurface), whole(c.outline)};
}

} // namespace

// Hover is masked by enabled here, so looks fed from a style option never see a hovered disabled
// control. Pressed, checked and focused pass through as the option has them.
TdState tdState(QStyle::State state)
{
    const bool enabled = state & QStyle::State_Enabled;
    return {enabled, enabled && (state & QStyle::State_MouseOver), bool(state & QStyle::State_Sunken),
            bool(state & QStyle::State_On), bool(state & QStyle::State_HasFocus)};
}

// Scales the alpha the colour already has instead of replacing it: an opaque colour at 8 ends with
// alpha 20 of 255, a half-transparent one with about half that. `opacity` runs from 0 to 100, not
// 0 to 1.
QColor tdTranslucent(QColor colour, qreal opacity)
{
    colour.setAlphaF(colour.alphaF() * opacity / 100.0);
    return whole(colour);
}

// Mixes each channel on a straight line from `base` to `layer`: white at 8 over black gives 0 + (1
// - 0) * 0.08, channel value 20. The layer's own alpha multiplies the opacity, and the alpha of
// `base` is carried over unchanged.
QColor tdLayered(const QColor& base, const QColor& layer, qreal opacity)
{
    const float a = float(layer.alphaF() * opacity / 100.0);
    auto mix = [a](float b, float l) { return b + (l - b) * a; };
    return whole(QColor::fromRgbF(mix(base.redF(), layer.redF()), mix(base.greenF(), layer.greenF()),
                                  mix(base.blueF(), layer.blueF()), base.alphaF()));
}

TdLook tdButtonLook(const ThemeData& t, TdButtonKind kind, const TdState& state, bool inSnackBar)
{
    const TdColorScheme& c = t.colors;
    TdState s = state;
    // A state built by hand, not by tdState, may have hovered set on a disabled control; clearing
    // it here spares the helpers the case.
    s.hovered = s.hovered && s.enabled;
    switch (kind) {
    case TdButtonKind::filled:
        return filledLook(t, c.primary, c.onPrimary, s);
    case TdButtonKind::tonal:
        return filledLook(t, c.secondaryContainer, c.onSecondaryContainer, s);
    case TdButtonKind::destructive:
        return filledLook(t, c.error, c.onError, s);
    case TdButtonKind::outlined:
        return inkLook(t, c.primary, s, c.outline);
    case TdButtonKind::outlinedError:
        return inkLook(t, c.error, s, c.outline);
    case TdButtonKind::text:
        return inkLook(t, c.primary, s);
    case TdButtonKind::snackBarAction:
        // Made for the dark surface of a snack bar; elsewhere a plain label without layers.
        if (!inSnackBar)
            return {kNone, whole(c.primary), kNone};
        // inversePrimary is read against inverseSurface, the fill tdContainerLook gives the snack
        // bar.
        return inkLook(t, c.inversePrimary, {true, s.hovered, s.pressed});
    case TdButtonKind::chip:
        return chipLook(t, s);
    case TdButtonKind::segment:
        return segmentLook(t, s);
    }
    // Reached only by a value outside the enumerators above; the colours are then default, invalid
    // QColors.
    return {};
}

// An error outranks the other states: its border stays when the field is disabled, and a focused
// field with an error shows error, not primary.
TdLook tdFieldLook(const ThemeData& t, const TdState& s, bool hasError)
{
    const TdColorScheme& c = t.colors;
    if (!s.enabled)
        return {whole(c.surface), disabledContent(t), hasError ? whole(c.error) : disabledContent(t)};
    const QColor border = hasError ? c.error : s.focused ? c.primary : c.outlineVariant;
    return {whole(c.surface), whole(c.onSurface), whole(border)};
}

// The fill keeps its alpha, so the field's surface shows through the selection.
TdLook tdFieldSelectionLook(const ThemeData& t)
{
    return {tdTranslucent(t.colors.primary, 30), whole(t.colors.onSurface), kNone};
}

TdLook tdPopupLook(const ThemeData& t)
{
    return {whole(t.colors.surface), whole(t.colors.onSurface), whole(t.colors.outlineVariant)};
}

TdLook tdPopupRowLook(const ThemeData& t, const TdState& s)
{
    return {s.hovered ? tdTranslucent(t.colors.onSurface, 8) : kNone, whole(t.colors.onSurface), kNone};
}

TdLook tdTabLook(const ThemeData& t, const TdState& s)
{
    const TdColorScheme& c = t.colors;
    const QColor fill = s.enabled && s.hovered ? tdTranslucent(c.onSurface, 8) : kNone;
    if (s.checked)
        return {fill, whole(c.primary), whole(c.primary)};
    return {fill, whole(c.onSurfaceVariant), whole(c.outlineVariant)};
}

// The current destination has one fixed tint, with no further layer on hover.
TdLook tdNavItemLook(const ThemeData& t, const TdState& s)
{
    const TdColorScheme& c = t.colors;
    if (s.checked)
        return {tdTranslucent(c.primary, 14), whole(c.primary), kNone};
    return {s.enabled && s.hovered ? tdTranslucent(c.onSurface, 8) : kNone, whole(c.onSurfaceVariant), kNone};
}

// Only the snack bar gets a text colour; the others return kNone there. Components without a case,
// such as card, get no colours at all.
TdLook tdContainerLook(const ThemeData& t, TdComponent component, bool scrolledUnder)
{
    const TdColorScheme& c = t.colors;
    switch (component) {
    case TdComponent::appBar:
        if (scrolledUnder)
            return {tdLayered(t.pageBackground, c.onSurface, 3), kNone, whole(c.outlineVariant)};
        return {whole(t.pageBackground), kNone, kNone};
    case TdComponent::dialog:
    case TdComponent::sheet:
    case TdComponent::navBar:
    case TdComponent::navRail:
        return {whole(c.surface), kNone, kNone};
    case TdComponent::snackBar:
        return {whole(c.inverseSurface), whole(c.inverseOnSurface), kNone};
    case TdComponent::dragHandle:
        return {tdTranslucent(c.onSurfaceVariant, 40), kNone, kNone};
    case TdComponent::divider:
        return {whole(c.outlineVariant), kNone, kNone};
    default:
        return {kNone, kNone, kNone};
    }
}

// A tone without a case falls through to onSurface, the ordinary text colour.
QColor tdToneColour(const ThemeData& t, TdTextTone tone)
{
    switch (tone) {
    case TdTextTone::muted:
        return whole(t.td.muted);
    case TdTextTone::primary:
        return whole(t.colors.primary);
    case TdTextTone::error:
        return whole(t.colors.error);
    case TdTextTone::warning:
        return whole(t.td.warning);
    case TdTextTone::success:
        return whole(t.td.success);
    }
    return whole(t.colors.onSurface);
}

TdSliderLook tdSliderLook(const ThemeData& t, bool enabled)
{
    if (!enabled)
        return {disabledContent(t), disabledContainer(t), whole(t.colors.onSurface)};
    return {whole(t.colors.primary), whole(t.colors.surfaceContainerHighest), whole(t.colors.onSurface)};
}

// The track is the indicator's own colour at 14 per cent, so both follow primary.
TdProgressLook tdProgressLook(const ThemeData& t)
{
    return {tdTranslucent(t.colors.primary, 14), whole(t.colors.primary)};
}

TdLook tdToolTipLook(const ThemeData& t)
{
    return {whole(t.colors.inverseSurface), whole(t.colors.inverseOnSurface), kNone};
}

QList<TdLookSample> tdTextLooks(const ThemeData& t)
{
    const QList<QColor> plain{whole(t.pageBackground), whole(t.colors.surface)};
    // Gives the colours a reader really sees behind the text. An opaque fill hides everything; a
    // translucent one is laid over each background in turn, and a fully transparent one leaves
    // them as they are.
    auto on = [](const QColor& fill, const QList<QColor>& behind) {
        if (fill.alpha() == 255)
            return QList<QColor>{fill};
        QList<QColor> seen;
        // The fill's alpha goes in as the opacity, so the layer is passed without it; otherwise
        // tdLayered would count it twice.
        for (const QColor& b : behind)
            seen.append(tdLayered(b, QColor(fill.red(), fill.green(), fill.blue()), fill.alphaF() * 100));
        return seen;
    };
    QList<TdLookSample> samples;
    auto add = [&](const QString& name, const TdLook& look, const QList<QColor>& behind) {
        samples.append({name, look.text, on(look.fill, behind)});
    };

    const std::pair<TdButtonKind, const char*> buttons[] = {
        {TdButtonKind::filled, "filled button"},
        {TdButtonKind::tonal, "tonal button"},
        {TdButtonKind::outlined, "outlined button"},
        {TdButtonKind::outlinedError, "outlined error button"},
        {TdButtonKind::text, "text button"},
        {TdButtonKind::destructive, "destructive button"},
        {TdButtonKind::chip, "chip"},
        {TdButtonKind::segment, "segment"},
    };
    // Fields not named keep TdState's defaults, so each of these states is enabled.
    const std::pair<TdState, const char*> states[] = {
        {{}, ""},
        {{.hovered = true}, " hovered"},
        {{.pressed = true}, " pressed"},
        {{.checked = true}, " checked"},
        {{.hovered = true, .checked = true}, " checked hovered"},
    };
    for (const auto& [kind, name] : buttons)
        for (const auto& [state, stateName] : states)
            add(QLatin1String(name) + QLatin1String(stateName), tdButtonLook(t, kind, state), plain);
    const QList<QColor> snackBar{whole(t.colors.inverseSurface)};
    for (const auto& [state, stateName] : states)
        add(QStringLiteral("snack bar action") + QLatin1String(stateName),
            tdButtonLook(t, TdButtonKind::snackBarAction, state, true), snackBar);
    add(QStringLiteral("snack bar text"), tdContainerLook(t, TdComponent::snackBar), snackBar);

    add(QStringLiteral("field"), tdFieldLook(t, {}, false), plain);
    const TdLook selection = tdFieldSelectionLook(t);
    add(QStringLiteral("field selection"), selection, {whole(t.colors.surface)});
    add(QStringLiteral("drop-down list"), tdPopupLook(t), plain);
    add(QStringLiteral("drop-down row hovered"), tdPopupRowLook(t, {.hovered = true}), {whole(t.colors.surface)});
    for (const auto& [state, stateName] : states) {
        add(QStringLiteral("tab") + QLatin1String(stateName), tdTabLook(t, state), plain);
        add(QStringLiteral("navigation item") + QLatin1String(stateName), tdNavItemLook(t, state), plain);
    }
    add(QStringLiteral("tool tip"), tdToolTipLook(t), plain);
    // Relies on the tones being numbered from 0 without gaps and on success being the last; a tone
    // added after it would not be sampled.
    for (int i = 0; i <= int(TdTextTone::success); ++i) {
        const auto tone = TdTextTone(i);
        samples.append({QStringLiteral("%1 text").arg(textToneName(tone)), tdToneColour(t, tone), plain});
    }
    return samples;
}
