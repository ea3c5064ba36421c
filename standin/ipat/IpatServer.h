#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QString>

#include "standin/ipat/IpatOffice.h"

namespace standin {

// A stand-in for IPAT: HTTPS on a free port of the loopback address, with a certificate made at its start. It serves
// from threads of its own for as long as it lives, and may be asked and told things from any thread.
class IpatServer {
 public:
  // Throws std::runtime_error when it can't start.
  explicit IpatServer(IpatAccount account = {});
  ~IpatServer();

  // Points betgate at this server: writes betgate.ini and the certificate into a program folder. Throws
  // std::runtime_error.
  void WriteSettings(const QString& programFolder) const;

  // The account with its present balance.
  IpatAccount Account() const;

  // What has been bought, in order.
  std::vector<IpatBet> Ledger() const;

  int RequestCount(IpatStep step) const;

  // From now on, bets on this race are returned as closed.
  void CloseRace(int venue, int race);

  // From now on, the bet in this slot is returned with `status`: '1' and '4' accept it, any other refuses it.
  void SetLineStatus(int slotIndex, char status);

  // Each of these befalls one request of `step`: the next one, or the one after `skip` more.

  // The request is not carried out, and answered with this error.
  void RefuseRequest(IpatStep step, const QString& erc, const QString& erm, int skip = 0);

  // The request is carried out, but answered with this. A redirect leads to the same page.
  void ReplaceReply(IpatStep step, int status, const QString& body, int skip = 0);

  // The request is carried out, and the connection closed without a byte of reply.
  void DropConnection(IpatStep step, int skip = 0);

  // The request is carried out, and `whileAnswering` runs on the server's thread before the answer leaves, while the
  // client waits for it: a test may end the client there, as a kill or a power cut ends a program at that moment.
  void Intercept(IpatStep step, std::function<void()> whileAnswering, int skip = 0);

  // The request is not carried out, and refused with a message that echoes the request's account code, its session
  // field uh and its value "u" (the three codes at log-in, the session afterwards) in JSON escapes, HTML character
  // references, full-width letters and digits, and as hidden fields of a form. A page that is refused so carries the
  // session's fresh hidden fields too, but not what the next request needs.
  void EchoSecretsEscaped(IpatStep step, int skip = 0);

  // The spellings that EchoSecretsEscaped uses for `text`, but for the plain one of the hidden fields.
  static QStringList EscapedSpellings(const QString& text);

  // Every value that has carried a session: the hidden fields uh and the values "u" after log-in.
  QStringList SessionValues() const;

 private:
  class Site;

  std::unique_ptr<Site> site_;
};

}  // namespace standin
