#include "sorvane/foundation/IpatAccount.h"

#include "platform/Secrets.h"
#include "platform/UserValues.h"
#include "sorvane/foundation/CommaList.h"

namespace sorvane {
namespace {

QString ValueName(int number) { return "IPATCODE" + QString::number(number); }

}  // namespace

std::optional<StoredIpatAccount> ReadIpatAccount(int number) {
  const std::optional<QString> stored = platform::ReadUserValue(ValueName(number));
  const std::optional<QString> list = stored ? platform::UnprotectSecret(*stored) : std::nullopt;
  if (!list) return std::nullopt;
  const QStringList fields = SplitCommaList(*list);
  if (fields.size() < 6) return StoredIpatAccount{};
  return StoredIpatAccount{{fields[1], fields[2], fields[3], fields[4], fields[5]}, fields[0] == "1"};
}

bool WriteIpatAccount(int number, const StoredIpatAccount& row) {
  const auto& [name, inetId, kanyushaNo, anshoNo, parsNo] = row.account;
  const std::optional<QString> stored =
      platform::ProtectSecret(JoinCommaList({row.inUse ? "1" : "0", name, inetId, kanyushaNo, anshoNo, parsNo}));
  return stored && platform::WriteUserValue(ValueName(number), *stored);
}

}  // namespace sorvane
