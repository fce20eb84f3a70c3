#include "platform/automation.h"

#include "platform/runtime.h"
#include "platform/win32/runtime.h"
#include "platform/win32/text.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace sumlark {

struct AutomationObject {
    struct Member {
        std::string name;
        DISPID id;
    };

    win32::OwnedInterface<IDispatch> dispatch;
    std::vector<Member> knownMembers{};
};

namespace {

// The members' names are English whatever language the user's Windows speaks.
constexpr LCID english = MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT);

struct Variant : VARIANT {
    Variant() : VARIANT{} {}
    Variant(const Variant&) = delete;
    Variant& operator=(const Variant&) = delete;
    ~Variant() { VariantClear(this); }

    void Set(bool value) {
        vt = VT_BOOL;
        boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    }

    void Set(std::int32_t value) {
        vt = VT_I4;
        lVal = value;
    }

    void Set(float value) {
        vt = VT_R4;
        fltVal = value;
    }

    void Set(std::wstring_view text) {
        bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        if (!bstrVal) {
            FatalRuntimeError(win32::outOfMemory);
        }
        vt = VT_BSTR;
    }

    void Set(std::string_view gbk) { Set(win32::ToWide(gbk)); }
};
static_assert(sizeof(Variant) == sizeof(VARIANT), "an array of them is passed as VARIANTs");

ComObject Adopt(IDispatch* dispatch) {
    return std::make_shared<AutomationObject>(
        AutomationObject{.dispatch = win32::OwnedInterface<IDispatch>{dispatch}});
}

std::optional<DISPID> FindMember(AutomationObject& object, std::string_view name) {
    auto& known = object.knownMembers;
    if (const auto member = std::ranges::find(known, name, &AutomationObject::Member::name);
        member != known.end()) {
        return member->id;
    }
    std::wstring wideName = win32::ToWide(name);
    LPOLESTR names = wideName.data();
    DISPID id = DISPID_UNKNOWN;
    if (FAILED(object.dispatch->GetIDsOfNames(IID_NULL, &names, 1, english, &id))) {
        return std::nullopt;
    }
    known.push_back({std::string{name}, id});
    return id;
}

bool Invoke(const ComObject& object, std::string_view name, WORD kindOfCall,
            std::initializer_list<AutomationValue> arguments, VARIANT* result) {
    const std::optional<DISPID> member = object ? FindMember(*object, name) : std::nullopt;
    if (!member) {
        return false;
    }

    std::vector<Variant> lastToFirst(arguments.size());
    auto slot = lastToFirst.rbegin();
    for (const AutomationValue& argument : arguments) {
        std::visit([&](auto value) { slot++->Set(value); }, argument);
    }
    const bool isPut = kindOfCall == DISPATCH_PROPERTYPUT;
    DISPID putValue = DISPID_PROPERTYPUT;
    DISPPARAMS parameters{
        .rgvarg = lastToFirst.data(),
        .rgdispidNamedArgs = isPut ? &putValue : nullptr,
        .cArgs = static_cast<UINT>(lastToFirst.size()),
        .cNamedArgs = isPut ? 1U : 0U,
    };

    EXCEPINFO error{};
    const HRESULT status = object->dispatch->Invoke(*member, IID_NULL, english, kindOfCall,
                                                    &parameters, result, &error, nullptr);
    const win32::OwnedString source{error.bstrSource};
    const win32::OwnedString description{error.bstrDescription};
    const win32::OwnedString helpFile{error.bstrHelpFile};
    return SUCCEEDED(status);
}

} // namespace

ComObject CreateServerObject(std::string_view programId) {
    CLSID classId{};
    IDispatch* dispatch = nullptr;
    if (FAILED(CLSIDFromProgID(win32::ToWide(programId).c_str(), &classId)) ||
        FAILED(CoCreateInstance(classId, nullptr, CLSCTX_LOCAL_SERVER, IID_PPV_ARGS(&dispatch)))) {
        return nullptr;
    }
    return Adopt(dispatch);
}

bool CallObjectMethod(const ComObject& object, std::string_view name,
                      std::initializer_list<AutomationValue> arguments) {
    Variant dropped;
    return Invoke(object, name, DISPATCH_METHOD, arguments, &dropped);
}

ComObject GetObjectProperty(const ComObject& object, std::string_view name) {
    Variant value;
    if (!Invoke(object, name, DISPATCH_PROPERTYGET, {}, &value) || value.vt != VT_DISPATCH ||
        !value.pdispVal) {
        return nullptr;
    }
    value.pdispVal->AddRef();
    return Adopt(value.pdispVal);
}

bool PutObjectProperty(const ComObject& object, std::string_view name, AutomationValue value) {
    return Invoke(object, name, DISPATCH_PROPERTYPUT, {value}, nullptr);
}

} // namespace sumlark
