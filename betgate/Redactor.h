#pragma once

#include <QStringList>

namespace betgate {

// Takes the secrets of an account out of texts that come from the server, which may echo what it was sent.
//
// It is not for the library's own texts: stars in the middle of a known text would tell what they stand for.
class Redactor {
 public:
  void AddSecret(const QString& secret);

  // `text` with stars for every secret, for the value of every JSON member "u" or "uh" and of every form field "u" or
  // "uh", which carry the session, and for the value of every hidden field of a form, however they are spelled: plain,
  // in full-width letters and digits or another compatibility form, in JSON escapes, HTML character references or
  // percent-encoding, or in escapes within escapes. Whatever spells a secret is starred whole. The latter holds also
  // for a reply that is too broken to be parsed.
  QString Redact(const QString& text) const;

 private:
  QStringList secrets_;
};

}  // namespace betgate
