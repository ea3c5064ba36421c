/*
 * Turns a secret into one line of text and back: the sealed bytes travel as Base64 behind a
 * prefix, and that prefix alone decides whether reading unseals a text.
 */
#include "platform/Secrets.h"

#include "platform/Sealing.h"

namespace platform {
namespace {

constexpr QLatin1String Prefix("protected:");

}  // namespace

std::optional<QString> ProtectSecret(const QString& secret) {
  const std::optional<QByteArray> sealed = Seal(secret.toUtf8());
  if (!sealed) return std::nullopt;
  // Sealed bytes can hold any value; Base64 keeps them within ASCII.
  return Prefix + QString::fromLatin1(sealed->toBase64());
}

bool IsProtectedSecret(const QString& stored) { return stored.startsWith(Prefix); }

std::optional<QString> UnprotectSecret(const QString& stored) {
  if (!IsProtectedSecret(stored)) return stored;
  const std::optional<QByteArray> secret = Unseal(QByteArray::fromBase64(stored.sliced(Prefix.size()).toLatin1()));
  if (!secret) return std::nullopt;
  return QString::fromUtf8(*secret);
}

}  // namespace platform
