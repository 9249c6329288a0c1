/*
 * Tests the queue of requests that wait to be sent. A write replaces a waiting one with the same
 * tag, callbacks given to AfterStored wait for the writes queued so far, and KeepWrites and
 * ResumeWrites carry writes over an outage for one account. The queue is static, so the tests read
 * it back through the fixture's helpers.
 */
#include "model/online/RequestQueue.h"
#include "model/online/NetworkMgr.h"
#include "tests/model/Fixture.h"

#include <gmock/gmock.h>

namespace wl {
namespace {

using testing::ElementsAre;

const ServerTable Slots({._Name = "Sample", ._Keys = {"Tab", "Num"}});

class RequestQueueTest : public ModelTest {
protected:
    static void Write(int tab, int num, int value, const char* column = "Value")
    {
        Slots.Upsert({{"Tab", tab}, {"Num", num}, {column, value}});
    }

    static std::vector<int> Values()
    {
        std::vector<int> values;
        for (const WireRow& row : Writes("Sample"))
            values.push_back(row.Int(row.Has("Value") ? "Value" : "Other"));
        return values;
    }

    bool _Stored = false;
};

TEST_F(RequestQueueTest, OnlyAWriteOfTheSameRowAndColumnsReplacesAndItTakesTheLastPlace)
{
    // The keys 1, 12 and 11, 2 would look the same if they were joined without a separator.
    Write(1, 12, 100);
    Write(11, 2, 200);
    Write(1, 12, 300, "Other");
    Slots.Delete({{"Tab", 1}, {"Num", 12}});
    Write(1, 12, 400);
    // 400 replaces 100 but goes to the end, behind the delete; in the old place the delete would
    // wipe out the new value.
    EXPECT_THAT(Values(), ElementsAre(200, 300, 400));
    EXPECT_EQ(Deletes("Sample").size(), 1u);
}

TEST_F(RequestQueueTest, AWritesTagNamesItsPathTableKeyAndColumnsWhicheverWentBefore)
{
    Write(1, 12, 100);
    Write(2, 3, 200, "Other");
    Slots.Delete({{"Tab", 2}, {"Num", 3}});
    Write(4, 5, 300, "Other");
    std::vector<std::string> tags;
    // A tag is a JSON array of path, table, key values and column names. Writes and deletes with
    // different columns alternate, so a part left over from the previous tag would show.
    for (const Request& request : RequestQueue::GetAll())
        tags.push_back(request._Tag);
    const std::string upsert(Request::UpsertPath), remove(Request::DeletePath);
    EXPECT_THAT(tags, ElementsAre(R"([")" + upsert + R"(","Sample","1","12","Tab","Num","Value"])",
                                  R"([")" + upsert + R"(","Sample","2","3","Tab","Num","Other"])",
                                  R"([")" + remove + R"(","Sample","2","3","Tab","Num"])",
                                  R"([")" + upsert + R"(","Sample","4","5","Tab","Num","Other"])"));
}

TEST_F(RequestQueueTest, WhatWaitsForAWriteWaitsForItsReplacementButNotForLaterOnes)
{
    Write(0, 0, 1);
    NetworkMgr::AfterStored([&] { _Stored = true; });
    const std::int64_t inFlight = RequestQueue::GetAll().front()._Number;
    Write(0, 0, 2);
    Write(0, 1, 3);

    // The first write has been replaced, so removing its number neither removes the new one nor
    // counts as stored.
    RequestQueue::Remove(inFlight);
    EXPECT_FALSE(_Stored);
    EXPECT_THAT(Values(), ElementsAre(2, 3));
    // This answers the write of 2; the write of 3 came after AfterStored and is not waited for.
    Answer();
    EXPECT_TRUE(_Stored);
}

TEST_F(RequestQueueTest, AnOutageKeepsOnlyTheWritesAndThroughAFailedSignInToo)
{
    Write(0, 0, 0);
    NetworkMgr::SelectMail();
    NetworkMgr::GachaZodiac({{1, 2, 3}});
    NetworkMgr::Receipt("gems", "proof", {});
    // The callback runs when the leave is refused, and its write replaces the one of 0.
    NetworkMgr::Out([] { Write(0, 0, 1); });
    NetworkMgr::AfterStored([&] { _Stored = true; });
    // At the second outage just the time request is queued. The writes kept from the first one
    // must survive that.
    for (int outage = 0; outage < 2; ++outage) {
        RequestQueue::KeepWrites("42");
        RequestQueue::Clear();
        NetworkMgr::Time();
    }

    RequestQueue::Clear();
    RequestQueue::ResumeWrites("42");
    // The leave is dropped, and the value that it had zeroed is written back.
    EXPECT_THAT(QueuedPaths(), ElementsAre("zodiac/Gacha", "legacy/UpsertTable"));
    EXPECT_THAT(Values(), ElementsAre(1));
    Answer();
    // Two requests were resumed, so the first answer is not enough.
    EXPECT_FALSE(_Stored);
    Answer();
    EXPECT_TRUE(_Stored);
}

TEST_F(RequestQueueTest, AnotherAccountsLoginEndsTheKeptWrites)
{
    Write(0, 0, 1);
    RequestQueue::KeepWrites("42");
    RequestQueue::ResumeWrites("43");
    // The login of 43 has already ended what was kept for 42, so returning to 42 brings nothing
    // back.
    RequestQueue::ResumeWrites("42");
    EXPECT_TRUE(QueuedPaths().empty());
}

} // namespace
} // namespace wl
