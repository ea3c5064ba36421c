/*
 * Helpers that cut an input into pieces and put bytes on disk for the targets.
 */
#include "tests/support/fuzz/Inputs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace sorvane::fuzz {

// "a\r\nb" split after CR LF gives "a\r\n" and "b"; empty text gives no pieces. `end` must not be
// empty, since each pass has to remove something.
std::vector<SjisView> SplitAfter(SjisView text, SjisView end) {
  std::vector<SjisView> pieces;
  std::string_view rest = text.Bytes();
  while (!rest.empty()) {
    const std::size_t found = rest.find(end.Bytes());
    const std::size_t length = found == std::string_view::npos ? rest.size() : found + end.Bytes().size();
    pieces.emplace_back(rest.substr(0, length));
    rest.remove_prefix(length);
  }
  return pieces;
}

void WriteBytes(const QString& path, SjisView bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  // Opening for writing empties an existing file, and a short write throws.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), bytes.size()) != bytes.size()) {
    throw std::runtime_error("cannot write " + path.toStdString());
  }
}

}  // namespace sorvane::fuzz
