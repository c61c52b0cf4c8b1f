// A chosen backup file, restored as the restore screen does: Backup::decode, then
// AppState::validateBackup, then importAll into a state over a scratch data folder.
// Malformed UTF-8 or JSON, a file that is no object, a refused validation and a refused
// import are normal outcomes. A restore that succeeded must leave a state whose own
// backup validates and restores to the same documents, its file's text the encoded tree.

#include "data/app_state/app_state.h"
#include "data/catalog/catalog.h"
#include "data/services/backup.h"
#include "data/store/file_store.h"
#include "fuzz_support.h"

#include <QDir>

namespace {

FileStore storeIn(const QString& name)
{
    QString error;
    std::optional<FileStore> store = FileStore::openAt(fuzz::scratchFolder() + u'/' + name, &error);
    if (!store)
        fuzz::broken("the scratch data folder opens", error);
    return *store;
}

std::unique_ptr<AppState> freshState(const QString& folder)
{
    static const auto catalog = std::make_shared<const Catalog>();
    auto state = std::make_unique<AppState>(catalog, storeIn(folder));
    state->clock = [] { return QDateTime(QDate(2025, 3, 5), QTime(9, 30)); };
    return state;
}

QString shown(const Json& value)
{
    return QString::fromStdString(value.dump(1, ' ', false, Json::error_handler_t::replace));
}

void checkBacksUpAgain(const AppState& restored)
{
    const Json exported = restored.exportAll();
    const QByteArray text = Backup::encode(exported);
    if (restored.exportText() != text)
        fuzz::broken("the backup file's text is the encoded backup",
                     QString::fromUtf8(restored.exportText()) + QStringLiteral("\n---\n") + QString::fromUtf8(text));
    const json::Document reopened = Backup::decode(text);
    if (const std::optional<QString> refusal = AppState::validateBackup(reopened))
        fuzz::broken("the backup of a restored state validates", *refusal + u'\n' + shown(exported));
    const std::unique_ptr<AppState> again = freshState(QStringLiteral("again"));
    const StoreResult result = again->importAll(reopened);
    if (!result.ok)
        fuzz::broken("the backup of a restored state restores", result.error + u'\n' + shown(exported));
    if (again->exportAll() != exported)
        fuzz::broken("restoring a backup of a restored state gives the same documents",
                     shown(exported) + QStringLiteral("\n---\n") + shown(again->exportAll()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::startQt();
    std::optional<json::Document> backup;
    try {
        backup = Backup::decode(fuzz::bytes(data, size));
    } catch (const std::runtime_error&) { // bad syntax, not UTF-8, too deep, or Backup::FormatError
        return 0;
    }
    if (AppState::validateBackup(*backup))
        return 0;
    const std::unique_ptr<AppState> state = freshState(QStringLiteral("restore"));
    if (state->importAll(*backup).ok)
        checkBacksUpAgain(*state);
    return 0;
}
