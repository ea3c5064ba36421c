#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "platform/Ftp.h"
#include "sorvane/foundation/RecordLayouts.h"
#include "sorvane/race/KaisaiList.h"
#include "sorvane/race/ReferenceLayouts.h"
#include "sorvane/race/ReferenceTables.h"
#include "standin/web/UploadHost.h"
#include "standin/web/WebHost.h"
#include "tests/support/world/ImportedSandbox.h"

namespace sorvane {
namespace {

TEST(WebHost, NamesRacesThatTheLinksDeliverAndGivesEachCourseItsReferenceTime) {
  ImportedSandbox sandbox(3);
  standin::WebHost host;
  host.Publish(sandbox.Publish());
  sandbox.config.MakerHost = sandbox.config.PartnerHost = host.Address();

  KaisaiList meetings(sandbox.services);
  ReferenceTables tables(sandbox.services);
  ASSERT_EQ(meetings.DownloadKaisaiFile(), Result::Ok);
  ASSERT_EQ(tables.DownloadKijunTime(), Result::Ok);
  tables.LoadKijunTime();

  EXPECT_THAT(meetings.Lines(), testing::SizeIs(2 * 3 * 4));
  for (const Sjis& line : meetings.Lines()) {
    const Sjis race(sandbox.store.Find(RecordKind::RA, line[KaisaiLine::Key]));
    EXPECT_EQ(race[RA::TorokuTosu], line[KaisaiLine::Tosu]);
    // The reference time is looked up by venue, track and distance, joined in that order.
    EXPECT_GT(tables.KijunTenths(race[RA::JoCode] + race[RA::TrackCode] + race[RA::Kyori]), 0);
  }
  EXPECT_THAT(sandbox.messenger.shown, testing::IsEmpty());
}

TEST(UploadHost, KeepsWhatItsUserUploadsAndTurnsAWrongPasswordAway) {
  // Declared before the host, whose uploads land inside it, so that it is removed only after the
  // host is gone.
  const QTemporaryDir folder;
  const standin::UploadHost host(folder.filePath("Uploaded"));

  platform::FtpClient user(host.Address(), standin::UploadHost::User, standin::UploadHost::Password);
  EXPECT_EQ(user.Upload("/SORVA20261229.txt", "line\r\n"), std::nullopt);
  QFile kept(folder.filePath("Uploaded/SORVA20261229.txt"));
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), "line\r\n");

  platform::FtpClient stranger(host.Address(), standin::UploadHost::User, "guess");
  EXPECT_NE(stranger.Connect(), std::nullopt);
}

}  // namespace
}  // namespace sorvane
