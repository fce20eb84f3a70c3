#pragma once

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <variant>

namespace sumlark {

struct AutomationObject;

// A reference to an automation object, or empty. Each member's name is looked up once per object.
using ComObject = std::shared_ptr<AutomationObject>;

using AutomationValue =
    std::variant<bool, std::int32_t, float, std::string_view, std::wstring_view>;

// Asks for a new object in a server process. Empty on failure.
ComObject CreateServerObject(std::string_view programId);

// These three fail quietly on an empty object, an unknown name or an error that the object raises.
// A method's result is dropped.
bool CallObjectMethod(const ComObject& object, std::string_view name,
                      std::initializer_list<AutomationValue> arguments = {});
ComObject GetObjectProperty(const ComObject& object, std::string_view name);
bool PutObjectProperty(const ComObject& object, std::string_view name, AutomationValue value);

inline void ReleaseObject(ComObject& object) {
    object.reset();
}

// While one exists, a call that a busy or starting server turns away is offered again,
// until the waiting of all calls together has used up the budget.
class BusyCallRetries {
public:
    explicit BusyCallRetries(std::chrono::milliseconds budget);
    ~BusyCallRetries();

private:
    class Filter;
    std::unique_ptr<Filter> filter_;
};

} // namespace sumlark
