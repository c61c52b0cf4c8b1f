/*
 * Lists the bundled components from a fixed table and builds one expandable card for each, in
 * table order. The licence texts are read from Qt resources while the page is being constructed,
 * so they are all in memory before a card is opened.
 */
#include "ui/about/licences_screen.h"

#include "ui/common/list_card/expandable_card.h"
#include "ui/common/page/page_body.h"

#include <QFile>
#include <QVBoxLayout>

namespace {

// Gives an empty string when the resource can't be opened, so the component still gets its card.
// Trimming drops the file's own blank ends, which leaves the separator added by the caller as the
// whole gap between two texts.
QString resourceText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

} // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const QList<OpenSourceComponent>& openSourceComponents()
{
    // Qt is used under the LGPL, whose text builds on the GPL's: both go with it.
    static const QList<OpenSourceComponent> components{
        {QStringLiteral("Qt 6"),
         QStringLiteral("LGPL-3.0"),
         {QStringLiteral(":/assets/licences/LGPL-3.0.txt"), QStringLiteral(":/assets/licences/GPL-3.0.txt")}},
        {QStringLiteral("nlohmann::json"),
         QStringLiteral("MIT"),
         {QStringLiteral(":/assets/licences/MIT-nlohmann-json.txt")}},
        {QStringLiteral("Roboto"), QStringLiteral("Apache-2.0"), {QStringLiteral(":/assets/fonts/LICENSE-roboto.txt")}},
        {QStringLiteral("Material Symbols"),
         QStringLiteral("Apache-2.0"),
         {QStringLiteral(":/assets/fonts/LICENSE-material-symbols.txt")}},
        {QStringLiteral("Fluent Emoji"),
         QStringLiteral("MIT"),
         {QStringLiteral(":/assets/licences/MIT-fluent-emoji.txt")}},
    };
    return components;
}

LicencesScreen::LicencesScreen(QWidget* parent) : Page(tr("Open-source licences"), parent)
{
    setObjectName(QStringLiteral("licencesScreen"));
    auto* body = new PageBody;
    body->column()->setSpacing(8);
    for (const OpenSourceComponent& component : openSourceComponents()) {
        // A component with two texts shows them in list order: for Qt the LGPL comes first, then a
        // blank line, then the GPL.
        QStringList texts;
        for (const QString& path : component.texts)
            texts << resourceText(path);
        body->addWidget(
            new ExpandableCard(tr("%1 — %2", "a component and its licence").arg(component.name, component.licence),
                               texts.join(QStringLiteral("\n\n"))));
    }
    setBody(body);
}
