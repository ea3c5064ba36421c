#include "sorvane/betting/PendingBets.h"

#include <algorithm>
#include <map>
#include <optional>

#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include "platform/Disk.h"
#include "sorvane/betting/BetLog.h"
#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/CommaList.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/Messenger.h"

namespace sorvane {
namespace {

// The lines of the file, comma lists:
//   SENT,<request>,<route>,<line as sent>,<line as told>   one for each line of a request
//   READY,<request>,<count>                                 after them, in the same write: the request may go out
//   BOUGHT,<request>,<bet log>,<its size>,<marks>,<ends>   before the bought lines are added to that bet log; the
//                                                           ends of their log lines among the bytes added
//   SETTLED,<request>                                       once its answer has been dealt with
// A request whose lines were cut by a kill has no READY line; it never went out.
constexpr const char* Sent = "SENT";
constexpr const char* Ready = "READY";
constexpr const char* Bought = "BOUGHT";
constexpr const char* Settled = "SETTLED";

const BetRouteWords* RouteOfTag(const QString& tag) {
  for (const BetRouteWords* route : {&CentralRouteWords, &RegionalRouteWords}) {
    if (tag == route->tag) return route;
  }
  return nullptr;
}

struct LeftRequest {
  const BetRouteWords* route = nullptr;
  QStringList texts;
  bool ready = false;
  bool settled = false;
  // From a BOUGHT line: "0" for each line that IPAT sold, and for each of them whether it reached the bet log. The
  // other lines of such a request were not bought.
  std::optional<QString> boughtMarks;
  std::vector<bool> logged;
  QString betLog;
  std::int64_t betLogSize = 0;
  QStringList ends;
};

// For each log line that was to be added to the bet log at `path` after its first `before` bytes, whether it is
// there whole. What a kill left of the line it cut is taken off, so that the log holds whole lines only.
std::vector<bool> ReachedTheBetLog(const QString& path, std::int64_t before, const QStringList& ends) {
  const std::int64_t size = FileSizeOf(path);
  std::vector<bool> reached;
  std::int64_t whole = before;
  for (const QString& end : ends) {
    const std::int64_t at = before + end.toLongLong();
    reached.push_back(size >= at);
    if (size >= at) whole = at;
  }
  const bool cut = size > whole && (ends.isEmpty() || size < before + ends.last().toLongLong());
  if (cut) {
    QFile file(FindFile(path));
    if (!file.open(QIODevice::ReadWrite) || !file.resize(whole) || !platform::FlushFile(file)) throw FileError(file);
  }
  return reached;
}

// The requests of the file in the order in which they were written.
std::vector<LeftRequest> ReadRequests(const QString& path, const QString& betLogFolder) {
  std::vector<LeftRequest> requests;
  std::map<QString, std::size_t> byName;
  const auto request = [&](const QString& name) -> LeftRequest& {
    const auto [found, added] = byName.try_emplace(name, requests.size());
    if (added) requests.emplace_back();
    return requests[found->second];
  };
  for (const Sjis& line : ReadLines(path)) {
    const QStringList fields = SplitCommaList(line.ToText());
    if (fields.size() == 5 && fields[0] == Sent) {
      LeftRequest& left = request(fields[1]);
      left.route = RouteOfTag(fields[2]);
      left.texts << fields[4];
    } else if (fields.size() == 3 && fields[0] == Ready) {
      LeftRequest& left = request(fields[1]);
      left.ready = left.texts.size() == fields[2].toInt();
    } else if (fields.size() == 6 && fields[0] == Bought) {
      LeftRequest& left = request(fields[1]);
      const QStringList ends = fields[5].split(' ', Qt::SkipEmptyParts);
      // A line that a kill cut short says nothing.
      if (fields[4].size() != left.texts.size() || ends.size() != fields[4].count(u'0')) continue;
      left.boughtMarks = fields[4];
      left.betLog = betLogFolder + '/' + QFileInfo(fields[2]).fileName();
      left.betLogSize = fields[3].toLongLong();
      left.ends = ends;
    } else if (fields.size() == 2 && fields[0] == Settled) {
      request(fields[1]).settled = true;
    }
  }
  return requests;
}

// Whether the request may have gone out and its answer was not dealt with.
bool IsUnsettled(const LeftRequest& request) { return request.ready && !request.settled; }

}  // namespace

QString PendingBetsPath(const TConfig& config) { return config.ProgramFolder + "/Temp/PendingBets.dat"; }

QString WritePending(const TConfig& config, const BetRouteWords& route, const PendingRequest& request) {
  const QString name = QUuid::createUuid().toString(QUuid::Id128);
  Sjis bytes;
  for (std::size_t line = 0; line < request.sent.size(); ++line) {
    bytes += Sjis::FromText(JoinCommaList({Sent, name, route.tag, request.sent[line].ToText(),
                                           request.texts.value(static_cast<qsizetype>(line))})) +
             CrLf;
  }
  bytes += Sjis::FromText(JoinCommaList({Ready, name, QString::number(request.sent.size())})) + CrLf;
  AppendToFile(PendingBetsPath(config), bytes);
  return name;
}

void RecordBought(const TConfig& config, const QString& name, const QString& betLogPath, const QString& marks,
                  const std::vector<std::int64_t>& ends) {
  QStringList endTexts;
  for (const std::int64_t end : ends) endTexts << QString::number(end);
  const QString fields = JoinCommaList({Bought, name, QFileInfo(betLogPath).fileName(),
                                        QString::number(FileSizeOf(FindFile(betLogPath))), marks, endTexts.join(' ')});
  AppendToFile(PendingBetsPath(config), Sjis::FromText(fields) + CrLf);
}

void SettlePending(const TConfig& config, const QString& name) {
  AppendToFile(PendingBetsPath(config), Sjis::FromText(JoinCommaList({Settled, name})) + CrLf);
}

void ForgetSettledPending(const TConfig& config) {
  const QString path = PendingBetsPath(config);
  if (!FileExists(path)) return;
  if (std::ranges::any_of(ReadRequests(path, BetLogFolder(config)), IsUnsettled)) return;
  // Whether or not the deletion reaches the disk, the file says nothing that the next start would tell.
  if (!QFile::remove(FindFile(path))) throw FileError(path, "削除できません");
}

int TellLeftPending(const Services& services) {
  const QString path = PendingBetsPath(services.config);
  if (!FileExists(path)) return 0;
  constexpr const char* Operation = "投票中だった買い目の確認";
  int told = 0;
  try {
    std::map<const BetRouteWords*, QStringList> unknown;
    std::vector<LeftRequest> requests = ReadRequests(path, BetLogFolder(services.config));
    // Only the bet log of a request that was never settled can end in its cut line.
    for (LeftRequest& left : requests) {
      if (left.boughtMarks && IsUnsettled(left))
        left.logged = ReachedTheBetLog(left.betLog, left.betLogSize, left.ends);
    }
    for (const LeftRequest& request : requests) {
      if (!IsUnsettled(request)) continue;
      const BetRouteWords* route = request.route ? request.route : &CentralRouteWords;
      for (qsizetype line = 0; line < request.texts.size(); ++line) {
        if (request.boughtMarks) {
          // The lines sold before this one, which each have a log line before its own.
          const qsizetype sold = request.boughtMarks->left(line).count(u'0');
          if (request.boughtMarks->at(line) != u'0' || request.logged[static_cast<std::size_t>(sold)]) continue;
        }
        const QString& text = request.texts[line];
        services.log.AddTagged(route->voteOperation, "購入されたか不明な買い目 : " + text);
        unknown[route] << text;
        ++told;
      }
    }
    for (const auto& [route, texts] : unknown) {
      services.messenger.Error(
          "前回、投票の結果を受け取る前にプログラムが終了したため、次の買い目は購入されたかどうか分かりません。\r\n"
          "もう一度投票する前に、必ず" +
          QString(route->checkWhere) + "で購入されたかどうかをご確認下さい。\r\n\r\n" + ListForUser(texts));
    }
    // Once told, they are never told or sent again.
    if (!QFile::remove(FindFile(path))) throw FileError(path, "削除できません");
    if (const QString folder = QFileInfo(path).path(); !platform::FlushFolder(folder))
      throw FileError(folder, "フォルダを書き込めません");
  } catch (const std::exception& error) {
    services.log.LogErrorQuiet(Result::Exception, Operation, error.what());
  }
  return told;
}

QString ListForUser(const QStringList& lines) {
  constexpr int MostLinesShown = 30;
  QStringList shown = lines.mid(0, MostLinesShown);
  if (lines.size() > MostLinesShown)
    shown << QString("ほか%1件（日別ログに記録しました）").arg(lines.size() - MostLinesShown);
  return shown.join("\r\n");
}

}  // namespace sorvane
