// The moments at which the tests stop or kill an import, and what must come out all the same.
#pragma once

#include <gtest/gtest.h>

#include <QDir>

#include "tests/import/ImportFixture.h"

namespace sorvane {

struct Interruption {
  const char* name;
  LinkKind link;
  ImportMode mode;
  const char* line;  // of the run log
  int polls;         // behind it
  bool allRead;      // so the next run need not fetch anything again
};

inline void PrintTo(const Interruption& interruption, std::ostream* out) { *out << interruption.name; }

inline constexpr Interruption Interruptions[]{
    {"Download", LinkKind::Central, ImportMode::Setup, "> ダウンロード開始", 1, false},
    {"Read", LinkKind::Central, ImportMode::Setup, "> 読込処理開始", 1500, false},
    {"Sort", LinkKind::Central, ImportMode::Setup, "> ソート開始", 6, true},
    {"Index", LinkKind::Central, ImportMode::Setup, "> 馬毎レース情報インデックスファイル", 2, true},
    {"Pedigree", LinkKind::Central, ImportMode::Setup, "> ５代血統書き込み中", 10, true},
    {"RegionalSort", LinkKind::Regional, ImportMode::Setup, "> ソート開始", 3, true},
    {"Merge", LinkKind::Central, ImportMode::Differential, "> 読込処理開始", 150, false},
    {"MergePedigrees", LinkKind::Central, ImportMode::Differential, "データ種別：BLDN", 900, false},
    {"BlocksAfterMerge", LinkKind::Central, ImportMode::Differential, "> ５代血統書き込み中", 10, true},
    {"RegionalMerge", LinkKind::Regional, ImportMode::Differential, "> 読込処理開始", 50, false},
};

class InterruptedImport : public testing::TestWithParam<Interruption> {
 protected:
  InterruptedImport() {
    for (ImportSandbox* each : {&sandbox, &undisturbed}) {
      each->Publish();
      // After a set-up, the following differential run is to find nothing.
      each->SetTimestamps(GetParam().mode == ImportMode::Setup ? "20990101000000" : "20050101000000");
      each->config.SaveConfig();
    }
  }

  static void Run(ImportSandbox& in) {
    GetParam().mode == ImportMode::Setup ? in.RunSetup(GetParam().link) : in.RunDifferential(GetParam().link);
  }

  void ExpectTheNextRunToMendIt() {
    Run(undisturbed);
    GetParam().allRead ? sandbox.RunDifferential(GetParam().link) : Run(sandbox);
    // Looked at before the store is read, which would mend it too.
    EXPECT_EQ(QDir(sandbox.Path("Temp")).entryList(QDir::Files), QStringList());
    EXPECT_FALSE(sandbox.config.SEImportFlg || sandbox.config.SDImportFlg || sandbox.config.SKImportFlg);
    EXPECT_EQ(FirstDifference(sandbox.Contents(), undisturbed.Contents()), "");
    EXPECT_EQ(sandbox.messenger.shown, QStringList());
  }

  ImportSandbox sandbox;
  ImportSandbox undisturbed;
};

}  // namespace sorvane
