#pragma once

#include <cstdint>
#include <vector>

#include <QString>

#include "sorvane/foundation/Sjis.h"

namespace standin {

// The folder that a stand-in control serves:
//
//   <DATASPEC>/<name>.jvd            records back to back, each ended by CR LF
//   realtime/<DATASPEC>/<key>.jvd
//   link.ini                         see LinkScript
//
// <name> is the record type (2), two letters, the data's date (8) and the time stamp of delivery (14).
class LinkFolder {
 public:
  struct File {
    QString path;
    QString name;  // with its extension
    std::int64_t size = 0;

    // Empty for a real-time file.
    QStringView Stamp() const { return QStringView(name).mid(12, 14); }
  };

  explicit LinkFolder(QString path) : path_(std::move(path)) {}
  // The folder of the control with that program identifier.
  static LinkFolder Of(const QString& programFolder, const QString& identifier);

  QString Path(const QString& name) const { return path_ + '/' + name; }

  // The files of one or more four-letter data specs that are stamped after `fromTime`, by stamp and then by name.
  std::vector<File> StoredFiles(const QString& dataSpecs, const QString& fromTime) const;
  // One file, or none.
  std::vector<File> RealtimeFiles(const QString& dataSpec, const QString& key) const;

  // The writers take names without the extension and throw sorvane::FileError. A file appears whole or not at all.
  // Writing no real-time records leaves the key without data.
  bool HasStored(const QString& dataSpec, const QString& name) const;
  void WriteStored(const QString& dataSpec, const QString& name, sorvane::SjisView records) const;
  void WriteRealtime(const QString& dataSpec, const QString& key, sorvane::SjisView records) const;
  void ClearRealtime() const;

 private:
  QString DataPath(const QString& folder, const QString& name) const { return Path(folder + '/' + name + ".jvd"); }

  QString path_;
};

}  // namespace standin
