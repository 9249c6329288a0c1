#include "base/Log.h"

#include <gmock/gmock.h>

namespace {

/// Any logged error fails the test that logged it. A test that expects one takes it with Log::TakeErrors.
class LoggedErrors : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override
    {
        for (const std::string& error : wl::Log::TakeErrors())
            ADD_FAILURE() << "Logged error: " << error;
    }
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    wl::Log::SetQuiet(true);
    testing::UnitTest::GetInstance()->listeners().Append(new LoggedErrors);
    return RUN_ALL_TESTS();
}
