/*
 * Encrypts and decrypts bytes with the data protection of Windows, under the current user's
 * account. Both directions forbid prompts and return nullopt on failure.
 */
#include "platform/Sealing.h"

#include <windows.h>

#include <dpapi.h>

namespace platform {
namespace {

DATA_BLOB BlobOf(const QByteArray& bytes) {
  // The blob borrows the array's memory, so the array must outlive the call.
  return {static_cast<DWORD>(bytes.size()), reinterpret_cast<BYTE*>(const_cast<char*>(bytes.constData()))};
}

QByteArray Take(const DATA_BLOB& blob) {
  QByteArray bytes(reinterpret_cast<const char*>(blob.pbData), static_cast<qsizetype>(blob.cbData));
  // The system allocated the output with LocalAlloc; it is freed once copied.
  LocalFree(blob.pbData);
  return bytes;
}

}  // namespace

std::optional<QByteArray> Seal(const QByteArray& plain) {
  DATA_BLOB in = BlobOf(plain);
  DATA_BLOB out{};
  if (!CryptProtectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) return std::nullopt;
  return Take(out);
}

std::optional<QByteArray> Unseal(const QByteArray& sealed) {
  DATA_BLOB in = BlobOf(sealed);
  DATA_BLOB out{};
  if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
    return std::nullopt;
  return Take(out);
}

}  // namespace platform
