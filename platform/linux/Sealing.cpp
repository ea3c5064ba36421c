/*
 * Encrypts and authenticates bytes with libsodium's secretbox under a key file of the user's. Seal
 * makes that key when there is none, while Unseal only reads it. The sealed form is nonce, MAC,
 * then ciphertext, so it carries all that opening needs except the key.
 */
#include "platform/Sealing.h"

#include <sodium.h>

#include <QFile>
#include <QTemporaryFile>

#include "platform/Disk.h"
#include "platform/linux/UserFolder.h"

namespace platform {
namespace {

constexpr qsizetype KeySize = crypto_secretbox_KEYBYTES;
constexpr qsizetype NonceSize = crypto_secretbox_NONCEBYTES;
// With a nonce of 24 bytes and a MAC of 16, a text of 10 bytes seals to 50.
constexpr qsizetype Overhead = NonceSize + crypto_secretbox_MACBYTES;

uchar* Bytes(QByteArray& bytes) { return reinterpret_cast<uchar*>(bytes.data()); }
const uchar* Bytes(const QByteArray& bytes) { return reinterpret_cast<const uchar*>(bytes.data()); }

QByteArray RandomBytes(qsizetype count) {
  QByteArray bytes(count, Qt::Uninitialized);
  randombytes_buf(bytes.data(), static_cast<size_t>(count));
  return bytes;
}

QString KeyPath() { return UserFolder() + "/secret.key"; }

std::optional<QByteArray> ReadKey() {
  QFile file(KeyPath());
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  // Asking for one byte too many makes an overlong file fail the size check instead of passing cut
  // short.
  const QByteArray key = file.read(KeySize + 1);
  return key.size() == KeySize ? std::optional(key) : std::nullopt;
}

// The key appears whole or not at all, with mode 0600, and never replaces one that is there.
bool MakeKey() {
  if (!MakeUserFolder()) return false;
  QTemporaryFile file(KeyPath());
  if (!file.open() || file.write(RandomBytes(KeySize)) != KeySize || !FlushFile(file)) return false;
  if (!file.rename(KeyPath())) return false;
  // Otherwise the destructor would delete the file under its new name, the key itself.
  file.setAutoRemove(false);
  return FlushFolder(UserFolder());
}

// A key of the wrong size opens nothing any more. It is set aside, or the user could never store a secret again.
std::optional<QByteArray> ReadOrMakeKey() {
  QFile file(KeyPath());
  if (file.exists() && file.size() != KeySize) {
    // QFile::rename refuses a name that is taken, so an earlier damaged key goes first.
    QFile::remove(KeyPath() + ".damaged");
    file.rename(KeyPath() + ".damaged");
  }
  if (!QFile::exists(KeyPath()) && !MakeKey()) return std::nullopt;
  return ReadKey();
}

}  // namespace

std::optional<QByteArray> Seal(const QByteArray& plain) {
  if (sodium_init() < 0) return std::nullopt;
  const std::optional<QByteArray> key = ReadOrMakeKey();
  if (!key) return std::nullopt;
  QByteArray sealed = RandomBytes(NonceSize);
  // Growing the array keeps the nonce in front; MAC and ciphertext are written behind it.
  sealed.resize(Overhead + plain.size());
  crypto_secretbox_easy(Bytes(sealed) + NonceSize, Bytes(plain), plain.size(), Bytes(sealed), Bytes(*key));
  return sealed;
}

std::optional<QByteArray> Unseal(const QByteArray& sealed) {
  const std::optional<QByteArray> key = ReadKey();
  // The size check keeps the length below from going negative; exactly Overhead bytes stand for an
  // empty text.
  if (sodium_init() < 0 || !key || sealed.size() < Overhead) return std::nullopt;
  QByteArray plain(sealed.size() - Overhead, Qt::Uninitialized);
  const int refused = crypto_secretbox_open_easy(Bytes(plain), Bytes(sealed) + NonceSize, sealed.size() - NonceSize,
                                                 Bytes(sealed), Bytes(*key));
  return refused ? std::nullopt : std::optional(plain);
}

}  // namespace platform
