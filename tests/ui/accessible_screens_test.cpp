// Every screen the picture tool opens, with the heavy user's data and with a new user's, as a
// screen reader meets it: no container that it would take for a window, and every control
// named, by a name that is no icon's and that tells it apart from the screen's other controls,
// that holds the label the control shows, and with no description that repeats it.
#include "ui/common/private/material_icon_generated.h"
#include "ui/shell/tandelo_app.h"

#include "support/accessible_tree.h"
#include "support/staged_screens.h"

#include <QAbstractButton>
#include <QDialog>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

namespace {

// Controls that share a name because they do the same thing: the day's water records of one
// amount (removing any of them leaves the same day), and the same recipe at the same portion
// suggested under two headings (it opens and adds the same).
struct SameAction {
    const char* screen;
    const char* view; // the controls' object name
};

const SameAction kSameAction[] = {
    {"more_water", "waterRemove"},
    {"more_what_can_i_eat", "suggestionRecipe"},
    {"more_what_can_i_eat", "suggestionAdd"},
};

bool sameAction(const QString& screen, const QList<QAccessibleInterface*>& nodes)
{
    for (const SameAction& s : kSameAction) {
        const auto isView = [&s](QAccessibleInterface* node) {
            const QWidget* widget = widgetOf(node);
            return widget && widget->objectName() == QLatin1String(s.view);
        };
        if (screen == QLatin1String(s.screen) && std::all_of(nodes.begin(), nodes.end(), isView))
            return true;
    }
    return false;
}

QString camel(const QString& snake)
{
    const QStringList words = snake.split(QLatin1Char('_'));
    QString out = words.first();
    for (qsizetype i = 1; i < words.size(); ++i)
        out += words[i].left(1).toUpper() + words[i].mid(1);
    return out;
}

// The icons' names as they could leak into a name: as listed, in camelCase, and filled.
const QSet<QString>& iconNames()
{
    static const QSet<QString> names = [] {
        QSet<QString> all;
        for (const MaterialIconName& icon : kMaterialIconNames) {
            QString base = QString::fromLatin1(icon.name.data(), qsizetype(icon.name.size()));
            const bool filled = base.endsWith(QLatin1String(".fill"));
            if (filled)
                base.chop(5);
            all << base << camel(base);
            if (filled)
                all << base + QStringLiteral("_filled") << camel(base) + QStringLiteral("Filled");
        }
        return all;
    }();
    return names;
}

// Why `name` tells a listener nothing; empty when it is a name.
QString unusable(const QString& name)
{
    const QString n = name.trimmed();
    if (n.isEmpty())
        return QStringLiteral("no name");
    bool letters = false;
    for (const QChar c : n) {
        if (c.unicode() >= 0xE000 && c.unicode() <= 0xF8FF)
            return QStringLiteral("an icon glyph");
        letters = letters || c.isLetterOrNumber();
    }
    if (!letters)
        return QStringLiteral("only punctuation");
    if (iconNames().contains(n))
        return QStringLiteral("an icon's name");
    return {};
}

// What a user operates: a control's role, a value to set, an action beside taking the focus,
// or the focus. (An item of a list that does none of these is a text.)
bool operated(QAccessibleInterface* node)
{
    static const QSet<QAccessible::Role> controls{
        QAccessible::PushButton,   QAccessible::CheckBox,      QAccessible::RadioButton, QAccessible::ComboBox,
        QAccessible::EditableText, QAccessible::SpinBox,       QAccessible::Slider,      QAccessible::PageTab,
        QAccessible::MenuItem,     QAccessible::Link,          QAccessible::Cell,        QAccessible::TreeItem,
        QAccessible::ButtonMenu,   QAccessible::ButtonDropDown};
    if (controls.contains(node->role()) || node->state().focusable || node->valueInterface())
        return true;
    if (QAccessibleActionInterface* actions = node->actionInterface()) {
        for (const QString& action : actions->actionNames()) {
            if (action != QAccessibleActionInterface::setFocusAction())
                return true;
        }
    }
    return false;
}

// The name as a screen reader speaks it: after the labels the node is labelled by (a field's
// label, which Qt tells as a relation rather than in the name).
QString spokenName(QAccessibleInterface* node)
{
    QStringList parts;
    for (const auto& [label, relation] : node->relations(QAccessible::Label)) {
        if (label)
            parts << label->text(QAccessible::Name);
    }
    parts << node->text(QAccessible::Name);
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' ')).trimmed();
}

QString describe(QAccessibleInterface* node)
{
    const QWidget* widget = widgetOf(node);
    return QStringLiteral("%1 '%2' (%3 %4)")
        .arg(QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(node->role())),
             node->text(QAccessible::Name), widget ? QString::fromLatin1(widget->metaObject()->className()) : QString(),
             widget ? widget->objectName() : QString());
}

struct Findings {
    QStringList windowsInside;
    QStringList unnamed;
    QStringList shared;
    QStringList labelNotFirst;
    QStringList describedTwice;
};

// A button's name holds the label it shows, so that what is heard is what is seen (and said,
// to a voice control): "Add Complete Meal: Oats to Breakfast", "Wednesday, March 26" for "26".
QString labelNotInName(QAccessibleInterface* node)
{
    const auto* button = qobject_cast<const QAbstractButton*>(widgetOf(node));
    if (!button)
        return {};
    // "&&" shows one ampersand; a single one marks the shortcut's letter.
    const QString label = QString(button->text())
                              .replace(QLatin1String("&&"), QString(QChar(1)))
                              .remove(QLatin1Char('&'))
                              .replace(QChar(1), QLatin1Char('&'))
                              .simplified();
    const QString name = node->text(QAccessible::Name);
    if (label.isEmpty() || name.contains(label, Qt::CaseInsensitive))
        return {};
    return describe(node) + QStringLiteral(" shows '%1'").arg(label);
}

// A description that holds no word the name lacks is heard twice over. (A field named by its
// hint is told its hint as its description by Qt's own interface: left out here.)
bool describedTwice(QAccessibleInterface* node)
{
    if (node->role() == QAccessible::EditableText)
        return false;
    static const QRegularExpression nonWord(QStringLiteral("\\W+"));
    const QStringList words = node->text(QAccessible::Description).toLower().split(nonWord, Qt::SkipEmptyParts);
    const QStringList nameWords = node->text(QAccessible::Name).toLower().split(nonWord, Qt::SkipEmptyParts);
    return !words.isEmpty() &&
           std::all_of(words.begin(), words.end(), [&nameWords](const QString& w) { return nameWords.contains(w); });
}

void look(const QString& screen, QWidget* window, Findings& found)
{
    QHash<QString, QList<QAccessibleInterface*>> byName;
    for (const AccessibleNode& at : shownNodes(window)) {
        const QAccessible::Role role = at.node->role();
        if (at.depth > 0 && (role == QAccessible::Window || role == QAccessible::Border))
            found.windowsInside << describe(at.node);
        if (!operated(at.node))
            continue;
        const QString name = spokenName(at.node);
        if (const QString why = labelNotInName(at.node); !why.isEmpty())
            found.labelNotFirst << why;
        if (describedTwice(at.node))
            found.describedTwice << describe(at.node) + QStringLiteral(": ") + at.node->text(QAccessible::Description);
        if (const QString why = unusable(name); !why.isEmpty()) {
            found.unnamed << describe(at.node) + QStringLiteral(": ") + why;
        } else if (role != QAccessible::Cell && role != QAccessible::PageTabList) {
            // (A table's cells are told apart by their row and column; Qt names a list of
            // tabs by its chosen tab.)
            byName[name] << at.node;
        }
    }
    for (auto it = byName.cbegin(); it != byName.cend(); ++it) {
        if (it.value().size() < 2 || sameAction(screen, it.value()))
            continue;
        QStringList described;
        for (QAccessibleInterface* node : it.value())
            described << describe(node);
        found.shared << QStringLiteral("%1x '%2': %3")
                            .arg(it.value().size())
                            .arg(it.key(), described.join(QStringLiteral("; ")));
    }
}

using AccessibleScreensTest = StagedScreensTest<std::tuple<size_t, StageUser>>;

TEST_P(AccessibleScreensTest, NoWindowInsideAndEveryControlNamedApart)
{
    const auto& [index, user] = GetParam();
    const ScreenEntry& screen = screenList()[index];
    for (const int width : {1200, 600}) {
        SCOPED_TRACE(width);
        Findings found;
        stage()->show(
            screen, {.width = width},
            [&](StagedScreen& shown) {
                look(screen.name, &shown.app, found);
                if (shown.dialog)
                    look(screen.name, shown.dialog, found);
            },
            user);
        EXPECT_TRUE(found.windowsInside.isEmpty()) << found.windowsInside.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(found.unnamed.isEmpty()) << found.unnamed.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(found.shared.isEmpty()) << found.shared.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(found.labelNotFirst.isEmpty()) << found.labelNotFirst.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(found.describedTwice.isEmpty()) << found.describedTwice.join(QLatin1Char('\n')).toStdString();
    }
}

// Every screen over the heavy user's year, and again over a new user's empty states, but for
// the screens that open one of the user's records.
std::vector<std::tuple<size_t, StageUser>> screensAndUsers()
{
    static const QSet<QString> openARecord{QStringLiteral("page_check_in_detail"), QStringLiteral("sheet_entry"),
                                           QStringLiteral("dialog_shopping_item")};
    std::vector<std::tuple<size_t, StageUser>> out;
    for (size_t i = 0; i < screenList().size(); ++i) {
        out.emplace_back(i, StageUser::heavy);
        if (!screenList()[i].firstRun && !openARecord.contains(screenList()[i].name))
            out.emplace_back(i, StageUser::newcomer);
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, AccessibleScreensTest, ::testing::ValuesIn(screensAndUsers()),
                         [](const ::testing::TestParamInfo<std::tuple<size_t, StageUser>>& info) {
                             return screenList()[std::get<0>(info.param)].name.toStdString() +
                                    (std::get<1>(info.param) == StageUser::newcomer ? "_newcomer" : "");
                         });

} // namespace
