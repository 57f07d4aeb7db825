/*
 * Runs the history adapter against real SQLite files and checks both the rows and the events that
 * come of it. Rounds go in through `Store`, `Flush` stands before each look at a file whose
 * adapter is still open, and `ReadHistoryRounds` reads the file back by its path. Raw connections
 * beside the adapter prepare old, locked or spoilt files and inspect what the adapter left. Checks
 * on `events` need `RunDelivered` first, since until then the reports only wait in the fixture's
 * list.
 */
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/sqlite/history_schema.h"
#include "platform_sqlite/history_fixture.h"

namespace tandrel::sqlite {
namespace {

using RoundHistoryStore = HistoryFolder;

// Opens the file with plain SQLite, without the schema steps of `OpenHistoryDatabase`, so a test
// sees or makes the file exactly as it is. A file that does not exist is created. The returned
// `Database` owns the handle.
Database OpenRaw(const std::string& path) {
    sqlite3* raw = nullptr;
    sqlite3_open(path.c_str(), &raw);
    return Database(raw);
}

TEST_F(RoundHistoryStore, RoundsComeBackAsStoredInWalWithTheCurrentVersionAndOneSessionForTheRun) {
    auto history = OpenAdapter(Path());
    history->Store(SampleRound(1000));
    history->Store(SampleRound(1015));
    history->Flush();

    const ReadRounds read = ReadHistoryRounds(Path());
    ASSERT_EQ(read.error, "");
    ASSERT_EQ(read.rounds.size(), 2u);
    HistoryRound expected = SampleRound(1000);
    // `SampleRound` sets no session; the number is given as the round is stored, and the first run
    // on a new file gets 1.
    expected.Session = 1;
    EXPECT_EQ(read.rounds[0], expected);
    EXPECT_EQ(read.rounds[1].CoinsAfter, 1015);
    // Seat 1 has no hand value in the sample, so the mark for an unseen hand must survive the way
    // through the file.
    EXPECT_EQ(read.rounds[1].Seats[1].HandValue, kHandValueUnseen);

    const Database db = OpenRaw(Path());
    // WAL mode is kept in the file itself, so a second connection that never asked for it still
    // reports it.
    EXPECT_EQ(QueryText(db.get(), "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(QueryNumber(db.get(), "PRAGMA user_version", -1), kHistorySchemaVersion);
    // Two rounds of four seats each.
    EXPECT_EQ(QueryNumber(db.get(), "SELECT count(*) FROM seats", -1), 8);
    RunDelivered();
    EXPECT_TRUE(events.setAside.empty());
}

TEST_F(RoundHistoryStore, TheNextRunIsTheNextSession) {
    // The adapter is a temporary: it ends with this statement, which writes its queued round
    // before the second adapter opens the file. A session thus belongs to an adapter, not to the
    // process.
    OpenAdapter(Path())->Store(SampleRound(1));
    auto second = OpenAdapter(Path());
    second->Store(SampleRound(2));
    second->Flush();
    const ReadRounds read = ReadHistoryRounds(Path());
    ASSERT_EQ(read.rounds.size(), 2u);
    EXPECT_EQ(read.rounds[0].Session, 1);
    EXPECT_EQ(read.rounds[1].Session, 2);
}

TEST_F(RoundHistoryStore, AnAdapterGoneWritesWhatWasQueued) {
    {
        auto history = OpenAdapter(Path());
        // No `Flush` here, so the adapter's destructor alone has to get all 50 queued rounds
        // written.
        for (int i = 0; i < 50; ++i) history->Store(SampleRound(i));
    }
    EXPECT_EQ(ReadHistoryRounds(Path()).rounds.size(), 50u);
}

TEST_F(RoundHistoryStore, AnUnstampedRoundTakesTheTimeItWasHandedOver) {
    auto history = OpenAdapter(Path());
    const std::int64_t before = std::time(nullptr);
    // A `PlayedAt` of 0 stands for a round without a time. The clock is read before the call, and
    // the upper bound leaves a slow machine 60 seconds.
    history->Store(SampleRound(1, 0));
    history->Flush();
    const ReadRounds read = ReadHistoryRounds(Path());
    ASSERT_EQ(read.rounds.size(), 1u);
    EXPECT_GE(read.rounds[0].PlayedAt, before);
    EXPECT_LE(read.rounds[0].PlayedAt, before + 60);
    EXPECT_EQ(read.rounds[0].LocalTime.size(), std::string("2027-01-04 12:00:00").size());
}

TEST_F(RoundHistoryStore, AFileOfTheFirstVersionIsMigratedAndKeepsItsRounds) {
    {
        const Database db = OpenRaw(Path());
        // Migrating only up to version 1 builds the old layout with the program's own schema
        // steps.
        ASSERT_EQ(MigrateHistory(db.get(), 1), SQLITE_OK);
        // The five card columns are the sample's cards in decimal: 257 is 0x0101, 513 is 0x0201,
        // 769 is 0x0301, 3336 is 0x0D08 and 4353 is 0x1101. The hand value 10 follows them.
        ASSERT_EQ(Execute(db.get(),
                          "INSERT INTO rounds VALUES(7, 1700000000, '2023-11-14 22:13:20', 'old.example', 9000, "
                          "'大厅', 55);"
                          "INSERT INTO seats VALUES(7, 0, 'me', '我', 1, 257, 513, 769, 3336, 4353, 10, 0, 1, 30);"),
                  SQLITE_OK);
        ASSERT_EQ(QueryNumber(db.get(), "PRAGMA user_version", -1), 1);
        // Proves that the file really lacks the column, so the checks below test a migration and
        // not a file that was current already.
        ASSERT_EQ(Execute(db.get(), "SELECT session FROM rounds"), SQLITE_ERROR) << "the first version has no sessions";
    }
    auto history = OpenAdapter(Path());
    history->Store(SampleRound(60));
    history->Flush();

    const ReadRounds read = ReadHistoryRounds(Path());
    ASSERT_EQ(read.rounds.size(), 2u);
    EXPECT_EQ(read.rounds[0].Server, u"old.example");
    EXPECT_EQ(read.rounds[0].Session, 0) << "rounds from before sessions were counted";
    EXPECT_EQ(read.rounds[0].Seats[0].NickName, u"我");
    EXPECT_EQ(read.rounds[0].Seats[0].HandValue, 10);
    EXPECT_TRUE(read.rounds[0].Seats[0].Banker);
    // The old round's session 0 takes no number away: the first run after the migration is still
    // session 1.
    EXPECT_EQ(read.rounds[1].Session, 1);
    const Database db = OpenRaw(Path());
    EXPECT_EQ(QueryNumber(db.get(), "PRAGMA user_version", -1), kHistorySchemaVersion);
    RunDelivered();
    EXPECT_TRUE(events.setAside.empty());
}

// One way to spoil a history file. `what` becomes the end of the test's name, so it must be unique
// and made of characters a test name allows; `make` leaves the bad file at the given path.
struct UnusableFile {
    const char* what;
    std::function<void(const std::string& path)> make;
};

class UnusableHistoryFile : public HistoryFolder, public ::testing::WithParamInterface<UnusableFile> {};

TEST_P(UnusableHistoryFile, IsSetAsideWholeAndTheNextRoundGoesIntoANewFile) {
    GetParam().make(Path());
    // Read before the adapter opens the file, to show later that setting it aside moved it without
    // changing a byte.
    const std::string before = ReadBytes(Path());

    auto history = OpenAdapter(Path());
    history->Store(SampleRound(1234));
    history->Flush();
    RunDelivered();

    ASSERT_EQ(events.setAside.size(), 1u);
    EXPECT_EQ(events.unavailable, 0);
    EXPECT_TRUE(events.setAside[0].starts_with("history.sqlite.damaged-")) << events.setAside[0];
    EXPECT_EQ(ReadBytes(Folder() / events.setAside[0]), before);
    const ReadRounds read = ReadHistoryRounds(Path());
    ASSERT_EQ(read.rounds.size(), 1u);
    EXPECT_EQ(read.rounds[0].CoinsAfter, 1234);
}

// The connection closes on return. As the last one on the file it brings the WAL into the main
// file, so the damage done afterwards hits the stored rounds. A failed assertion leaves only this
// helper, not the test that called it.
void WriteRounds(const std::string& path, int count) {
    OpenedHistory opened = OpenHistoryDatabase(path);
    ASSERT_EQ(opened.result, OpenResult::Opened);
    for (int i = 0; i < count; ++i) ASSERT_EQ(WriteRound(opened.db.get(), SampleRound(i)), SQLITE_OK);
}

INSTANTIATE_TEST_SUITE_P(Files, UnusableHistoryFile,
                         ::testing::Values(UnusableFile{"NotADatabase",
                                                        [](const std::string& path) {
                                                            HistoryFolder::WriteBytes(
                                                                path, std::string(5000, 'x') + "not a database at all");
                                                        }},
                                           UnusableFile{"HeaderOverwritten",
                                                        [](const std::string& path) {
                                                            WriteRounds(path, 20);
                                                            // These 16 bytes are exactly the signature at the
                                                            // start of an SQLite file; the pages behind it stay
                                                            // whole.
                                                            HistoryFolder::WriteBytes(path, std::string(16, '\x7f'));
                                                        }},
                                           UnusableFile{"PagesOverwritten",
                                                        [](const std::string& path) {
                                                            WriteRounds(path, 200);
                                                            // The first 4096 bytes, with the signature, stay
                                                            // intact, so the file still passes for a database
                                                            // and the damage shows only when later pages are
                                                            // read. The 200 rounds make it long enough for that.
                                                            HistoryFolder::WriteBytes(path, std::string(4096, '\xa5'),
                                                                                      4096);
                                                        }},
                                           UnusableFile{"FromANewerProgram",
                                                        [](const std::string& path) {
                                                            WriteRounds(path, 1);
                                                            const Database db = OpenRaw(path);
                                                            // This file is sound, but its version lies above
                                                            // `kHistorySchemaVersion`. It is set aside just like
                                                            // a damaged one, so the newer program's rounds are
                                                            // kept.
                                                            Execute(db.get(), "PRAGMA user_version = 99");
                                                        }}),
                         [](const ::testing::TestParamInfo<UnusableFile>& info) { return info.param.what; });

TEST_F(RoundHistoryStore, AFileDamagedWhileOpenIsSetAsideAndTheRoundStoredInANewOne) {
    auto history = OpenAdapter(Path());
    for (int i = 0; i < 200; ++i) history->Store(SampleRound(i));
    history->Flush();
    {
        // Checkpointed into the file, then its pages are spoilt under the open connection.
        const Database db = OpenRaw(Path());
        // Without this step the open connection could go on reading good copies of the pages from
        // the WAL and never meet the spoilt ones.
        ASSERT_EQ(Execute(db.get(), "PRAGMA wal_checkpoint(TRUNCATE)"), SQLITE_OK);
    }
    // Covers bytes 4096 to 36863, written in place so that the adapter's open connection sees
    // them.
    WriteBytes(Path(), std::string(4096 * 8, '\xa5'), 4096);
    history->Store(SampleRound(777));
    history->Flush();
    RunDelivered();

    ASSERT_EQ(events.setAside.size(), 1u);
    const ReadRounds read = ReadHistoryRounds(Path());
    // The 200 earlier rounds went away with the old file; the new one holds just the round whose
    // writing met the damage.
    ASSERT_EQ(read.rounds.size(), 1u);
    EXPECT_EQ(read.rounds[0].CoinsAfter, 777);
}

TEST_F(RoundHistoryStore, AFolderThatCannotBeMadeTurnsTheHistoryOffWithOneEvent) {
    // A plain file stands where the path needs a folder, so "sub" cannot be created below it.
    WriteBytes(Folder() / "file", "x");
    auto history = OpenAdapter((Folder() / "file" / "sub" / "history.sqlite").string());
    history->Store(SampleRound(1));
    history->Store(SampleRound(2));
    history->Flush();
    RunDelivered();
    // Two rounds were handed over, yet the failure is reported once, not once for each round.
    EXPECT_EQ(events.unavailable, 1);
    EXPECT_TRUE(events.setAside.empty());
}

// Another program holding the file when the first round comes: the round waits and goes in with the next one, and the
// file is not taken for damaged.
TEST_F(RoundHistoryStore, AFileHeldByAnotherConnectionKeepsTheRoundForLater) {
    Database holder = OpenRaw(Path());
    // The table is committed on its own before the transaction begins. The file is not in WAL
    // mode, so the exclusive lock keeps other connections from reading as well as writing.
    ASSERT_EQ(Execute(holder.get(), "CREATE TABLE other(x); BEGIN EXCLUSIVE; INSERT INTO other VALUES(1)"), SQLITE_OK);
    auto history = OpenAdapter(Path());
    history->Store(SampleRound(1));
    // Returns although the round could not be written; the adapter keeps it in memory.
    history->Flush();
    ASSERT_EQ(Execute(holder.get(), "COMMIT"), SQLITE_OK);
    holder.reset();
    // This second round sets off the new attempt, and the waiting round must go in ahead of it.
    history->Store(SampleRound(2));
    history->Flush();
    RunDelivered();
    EXPECT_TRUE(events.setAside.empty());
    EXPECT_EQ(events.unavailable, 0);
    const ReadRounds read = ReadHistoryRounds(Path());
    ASSERT_EQ(read.rounds.size(), 2u);
    EXPECT_EQ(read.rounds[0].CoinsAfter, 1);
    EXPECT_EQ(read.rounds[1].CoinsAfter, 2);
}

TEST_F(RoundHistoryStore, NoFileReadsAsNoRounds) {
    const ReadRounds read = ReadHistoryRounds(Path());
    EXPECT_TRUE(read.rounds.empty());
    EXPECT_EQ(read.error, "");
}

// A writer killed in the middle of a round leaves the rounds it committed and nothing of the one it was writing.
TEST_F(RoundHistoryStore, AKilledWriterLosesOnlyTheRoundItHadNotCommitted) {
    // Its connection is closed before the fork, as an SQLite connection must not be carried into a
    // child process.
    WriteRounds(Path(), 3);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        OpenedHistory opened = OpenHistoryDatabase(Path());
        // The child leaves through `_exit`, so neither the fixture's destructor, which would
        // delete the folder, nor the test runner goes on in it. The codes 3 and 4 tell the parent
        // which step failed.
        if (opened.result != OpenResult::Opened) _exit(3);
        if (WriteRound(opened.db.get(), SampleRound(4)) != SQLITE_OK) _exit(4);
        // From here the insert belongs to an open transaction, the state in which the kill has to
        // find it.
        Execute(opened.db.get(), "BEGIN IMMEDIATE");
        Execute(opened.db.get(),
                "INSERT INTO rounds(played_at, local_time, server, port, location, coins_after) "
                "VALUES(1, 'x', 'half', 1, 'x', 5)");
        // No commit and no close: the process dies as a killed program does.
        kill(getpid(), SIGKILL);
        _exit(5);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Only death by a signal counts: a child that exited by itself never reached the kill.
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended with " << WEXITSTATUS(status);

    const ReadRounds read = ReadHistoryRounds(Path());
    ASSERT_EQ(read.error, "");
    // Three rounds from the parent and the child's committed one, with 4 coins; the half-written
    // round with 5 coins must not appear.
    ASSERT_EQ(read.rounds.size(), 4u);
    EXPECT_EQ(read.rounds[3].CoinsAfter, 4);
    EXPECT_TRUE(FilesNamed("history.sqlite.damaged").empty());
}

}  // namespace
}  // namespace tandrel::sqlite
