#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// Gives the test program an empty registry for the current user, so that it neither touches the accounts of whoever
// runs it nor sees those of the tests that run beside it.
class OwnRegistry : public testing::Environment {
 public:
  void SetUp() override {
    ASSERT_EQ(RegCreateKeyW(HKEY_CURRENT_USER, name_.c_str(), &key_), ERROR_SUCCESS);
    ASSERT_EQ(RegOverridePredefKey(HKEY_CURRENT_USER, key_), ERROR_SUCCESS);
  }

  void TearDown() override {
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegCloseKey(key_);
    RegDeleteTreeW(HKEY_CURRENT_USER, name_.c_str());
  }

 private:
  std::wstring name_ = L"Software\\SorvaneTest" + std::to_wstring(GetCurrentProcessId());
  HKEY key_ = nullptr;
};

const testing::Environment* const Registered = testing::AddGlobalTestEnvironment(new OwnRegistry);

}  // namespace
