#include "engine/base/fault.h"

#include <gmock/gmock.h>

namespace {

/// Fails any test that leaves an engine fault behind. One that expects a fault takes it with `takeFaults`.
class FailOnFaults final : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override
    {
        for (const std::string& fault : pellion::takeFaults())
            ADD_FAILURE() << fault;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FailOnFaults);
    return RUN_ALL_TESTS();
}
