/*
 * Runs a SQLite database through thin wrappers that turn error codes into std::runtime_error, and
 * fills it from a feed. Load creates each table and prepares its insert; Insert then cuts every
 * matching file into fixed-length records, which Bind and Step write one by one. All of this
 * happens between one BEGIN and COMMIT, so that SQLite need not commit after each row. Values are
 * bound without copying, which leaves the lifetime of their bytes to the caller.
 */
#include "bench/Peer.h"

#include <sqlite3.h>

#include <stdexcept>

#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/RecordLayouts.h"

namespace bench {
namespace {

using namespace sorvane;

struct Table {
  std::string name;  // the record type, which also names the table
  int recordLength;
  Field key;
  Field keyTail{1, 0};
};

const std::array<Table, 7> Tables{{
    {"RA", RA::Length, RA::DateAndJo, RA::RaceNum},
    {"HR", HR::Length, HR::DateAndJo, HR::RaceNum},
    {"O1", OddsRecord::Lengths[0], O1::DateAndJo, O1::RaceNum},
    {"SE", SE::Length, SE::DateAndJo, SE::RaceNum},
    {"UM", UM::Length, UM::HorseId},
    {"SK", SK::Length, SK::HorseId},
    {"HN", HN::Length, HN::BreedingId},
}};

// sqlite3_errmsg tells of the connection's latest call, so the check must directly follow the call
// that gave the code.
void Check(sqlite3* database, int code) {
  if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return;
  throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(database));
}

void Insert(Peer::Statement& insert, const Table& table, SjisView records) {
  const bool runners = table.name == "SE";
  for (; !records.empty(); records = records.Drop(table.recordLength)) {
    const SjisView record = records.Left(table.recordLength);
    const Sjis key = record[table.key] + record[table.keyTail];
    if (runners) {
      // Bind keeps only views. The joined key is a temporary that lives until the end of this
      // statement, so Step must stay in the same expression. A key that the table already holds
      // makes Step throw.
      insert.Bind({key + record[SE::Umaban], record[SE::HorseId], record}).Step();
    } else {
      insert.Bind({key, record}).Step();
    }
  }
}

}  // namespace

Peer::Statement::Statement(sqlite3_stmt* statement) : statement_(statement, sqlite3_finalize) {}

Peer::Statement& Peer::Statement::Bind(std::initializer_list<Value> values) {
  sqlite3* const database = sqlite3_db_handle(statement_.get());
  // SQLite refuses new values for a statement that has been stepped and not reset.
  Check(database, sqlite3_reset(statement_.get()));
  int parameter = 0;
  for (const Value& value : values) {
    // SQLite numbers parameters from 1, so this is raised before the first bind.
    ++parameter;
    Check(database, value.isNumber ? sqlite3_bind_int64(statement_.get(), parameter, value.number)
                                   : sqlite3_bind_blob(statement_.get(), parameter, value.bytes.data(),
                                                       value.bytes.size(), SQLITE_STATIC));
  }
  return *this;
}

bool Peer::Statement::Step() {
  const int code = sqlite3_step(statement_.get());
  Check(sqlite3_db_handle(statement_.get()), code);
  return code == SQLITE_ROW;
}

SjisView Peer::Statement::Bytes(int column) const {
  // A NULL or an empty blob gives a null pointer and a size of 0, hence an empty view.
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_.get(), column));
  return SjisView({bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_.get(), column))});
}

std::int64_t Peer::Statement::Integer(int column) const { return sqlite3_column_int64(statement_.get(), column); }

Peer::Peer(const QString& path) : database_(nullptr, sqlite3_close) {
  sqlite3* database = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  const int code = sqlite3_open_v2(qUtf8Printable(path), &database, flags, nullptr);
  // Even a failed open can leave a handle that has to be closed. Owning it before the check sees
  // to that when Check throws.
  database_.reset(database);
  Check(database, code);
  // With nobody else to share the file with, it need not lock and check it for every statement.
  Execute("PRAGMA cache_size = -262144; PRAGMA locking_mode = EXCLUSIVE");
}

void Peer::Execute(const std::string& sql) {
  Check(database_.get(), sqlite3_exec(database_.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

Peer::Statement Peer::Prepare(const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  // Only the first statement of the text is compiled, whereas Execute runs all that are separated
  // by semicolons.
  Check(database_.get(), sqlite3_prepare_v2(database_.get(), sql.c_str(), -1, &statement, nullptr));
  return Statement(statement);
}

void Peer::Load(const standin::LinkFolder& feed) {
  Execute("BEGIN");
  const auto files = feed.StoredFiles("RACEDIFNBLDN", "0");
  for (const Table& table : Tables) {
    const bool runners = table.name == "SE";
    Execute("CREATE TABLE " + table.name + " (key BLOB PRIMARY KEY, " + (runners ? "horse BLOB, " : "") +
            "record BLOB)");
    Statement insert = Prepare("INSERT INTO " + table.name + " VALUES (?, ?" + (runners ? ", ?)" : ")"));
    for (const auto& file : files) {
      if (file.name.startsWith(table.name.c_str())) Insert(insert, table, ReadFile(file.path));
    }
  }
  // Building the index at the end is quicker than keeping it up.
  Execute("CREATE INDEX se_by_horse ON se (horse, key); COMMIT");
}

}  // namespace bench
