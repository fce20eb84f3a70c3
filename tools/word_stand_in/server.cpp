// The COM face of the stand-in for Word: one process for one activation. It knows no member of
// Word. Every look-up, call and last release goes to bridge.py as one line, and one line comes
// back.

#include <winsock2.h>

#include "platform/win32/win32.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The timer wakes the message loop this often, even when no call arrives.
constexpr UINT watchIntervalMs = 100;
constexpr DWORD activationLimitMs = 30'000;

SOCKET bridge = INVALID_SOCKET;
// Counts the RemoteObjects between construction and last release. Once the process is activated,
// zero lets it end.
int liveObjects = 0;
bool activated = false;

// The bridge makes this Word die, in a call or between two, by hanging up.
[[noreturn]] void Die() {
    // Ends at once, without destructors or COM clean-up, so the client sees its server vanish in
    // the middle of things.
    std::_Exit(1);
}

// Sends one line and blocks until the whole reply line is in. No window messages are handled
// meanwhile, so requests cannot overlap on the shared socket.
std::istringstream Ask(std::string request) {
    request += '\n';
    send(bridge, request.data(), static_cast<int>(request.size()), 0);
    std::string reply;
    while (!reply.ends_with('\n')) {
        std::string chunk(256, '\0');
        // A reply can arrive in several pieces, so they are joined until the line break. A length
        // of 0 means a hang-up and a negative one an error; both end the process.
        const int length = recv(bridge, chunk.data(), static_cast<int>(chunk.size()), 0);
        if (length <= 0) {
            Die();
        }
        reply.append(chunk, 0, static_cast<std::size_t>(length));
    }
    return std::istringstream{reply};
}

// Texts cross as their UTF-16 code units, in decimal, each with a comma after it.
std::string Encode(std::wstring_view text) {
    // "Hi" becomes "72,105,". Spaces and line breaks in a text turn into numbers too, so they
    // cannot split the request.
    std::string encoded;
    for (const wchar_t unit : text) {
        encoded += std::to_string(unit) + ',';
    }
    return encoded;
}

// The variant's type number comes first: the VT_I4 value 5 gives "3:5". Types not listed here send
// their number without a value.
std::string Encode(const VARIANT& value) {
    std::string type = std::to_string(value.vt) + ':';
    switch (value.vt) {
    case VT_BOOL:
        return type + std::to_string(value.boolVal);
    case VT_I4:
        return type + std::to_string(value.lVal);
    case VT_R4:
        return type + std::to_string(value.fltVal);
    case VT_BSTR:
        // The length comes from the BSTR itself, so characters after an embedded null are kept and
        // a null BSTR counts as empty.
        return type + Encode({value.bstrVal, SysStringLen(value.bstrVal)});
    default:
        return type;
    }
}

template <class Interface>
HRESULT Offer(Interface* self, REFIID wanted, void** object) {
    if (wanted != IID_IUnknown && wanted != __uuidof(Interface)) {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // The caller gets a reference of its own and must release it.
    self->AddRef();
    *object = self;
    return S_OK;
}

// One object of the bridge's, known by its number there.
class RemoteObject final : public IDispatch {
public:
    explicit RemoteObject(int number) : number_{std::to_string(number)} { ++liveObjects; }

    STDMETHODIMP QueryInterface(REFIID wanted, void** object) noexcept override {
        return Offer<IDispatch>(this, wanted, object);
    }

    STDMETHODIMP_(ULONG) AddRef() noexcept override { return ++references_; }

    STDMETHODIMP_(ULONG) Release() noexcept override {
        // The count is copied because the member no longer exists after "delete this". The bridge
        // is told first, while number_ can still be read.
        const ULONG left = --references_;
        if (left == 0) {
            Ask("release " + number_);
            --liveObjects;
            delete this;
        }
        return left;
    }

    STDMETHODIMP GetTypeInfoCount(UINT* count) noexcept override {
        *count = 0;
        return S_OK;
    }

    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) noexcept override { return DISP_E_BADINDEX; }

    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID locale,
                               DISPID* ids) noexcept override {
        HRESULT status = DISP_E_UNKNOWNNAME;
        // Only a single name is looked up. A request that also names arguments fails with
        // DISP_E_UNKNOWNNAME without reaching the bridge.
        if (count == 1) {
            Ask("lookup " + number_ + ' ' + std::to_string(locale) + ' ' + Encode(*names)) >>
                status >> *ids;
        }
        return status;
    }

    STDMETHODIMP Invoke(DISPID member, REFIID, LCID locale, WORD kind, DISPPARAMS* parameters,
                        VARIANT* result, EXCEPINFO* error, UINT*) noexcept override {
        std::ostringstream request;
        request << "invoke " << number_ << ' ' << locale << ' ' << member << ' ' << kind << ' '
                << parameters->cNamedArgs;
        for (UINT i = 0; i < parameters->cNamedArgs; ++i) {
            request << ' ' << parameters->rgdispidNamedArgs[i];
        }
        // COM stores arguments in reverse, and they are sent as stored, so the last one goes
        // first. The identifiers of the named arguments were sent before them.
        for (UINT i = 0; i < parameters->cArgs; ++i) {
            request << ' ' << Encode(parameters->rgvarg[i]);
        }

        HRESULT status = E_FAIL;
        int returnedObject = 0;
        Ask(request.str()) >> status >> returnedObject;
        // The caller may pass no place for the details. If it does, the two strings become its own
        // to free.
        if (status == DISP_E_EXCEPTION && error) {
            *error = {};
            error->scode = E_FAIL;
            error->bstrSource = SysAllocString(L"Stand-in for Word");
            error->bstrDescription = SysAllocString(L"Command failed");
        }
        if (returnedObject != 0) {
            // The new object starts with one reference, which goes to the caller through the
            // result. If the caller wants no result, the owner drops that reference here, and the
            // bridge hears of the release.
            sumlark::win32::OwnedInterface<IDispatch> object{new RemoteObject{returnedObject}};
            if (result) {
                result->vt = VT_DISPATCH;
                result->pdispVal = object.release();
            }
        }
        return status;
    }

private:
    std::string number_;
    ULONG references_ = 1;
};

class Factory final : public IClassFactory {
public:
    STDMETHODIMP QueryInterface(REFIID wanted, void** object) noexcept override {
        return Offer<IClassFactory>(this, wanted, object);
    }

    // The factory lives on the stack of WinMain, so its counts are fixed and no release deletes
    // it.
    STDMETHODIMP_(ULONG) AddRef() noexcept override { return 2; }
    STDMETHODIMP_(ULONG) Release() noexcept override { return 1; }
    STDMETHODIMP LockServer(BOOL) noexcept override { return S_OK; }

    STDMETHODIMP CreateInstance(IUnknown*, REFIID wanted, void** object) noexcept override {
        // Set before the bridge is asked, so that after a failed creation the process ends at a
        // coming tick instead of waiting out the activation limit.
        activated = true;
        *object = nullptr;
        HRESULT status = E_FAIL;
        int application = 0;
        Ask("create") >> status >> application;
        if (FAILED(status)) {
            return status;
        }
        const sumlark::win32::OwnedInterface<IDispatch> created{new RemoteObject{application}};
        // The query adds the caller's reference, and the first one goes with "created". If the
        // interface is refused, that was the last, and the object is released at the bridge too.
        return created->QueryInterface(wanted, object);
    }
};

// The bridge leaves its port, and a password that keeps other users out, inside the prefix.
void ConnectToBridge() {
    u_short port = 0;
    std::string password;
    std::ifstream{R"(C:\word_stand_in.txt)"} >> port >> password;

    WSADATA sockets{};
    WSAStartup(MAKEWORD(2, 2), &sockets);
    bridge = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(bridge, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        Die();
    }
    // The password must be the first line on the connection. If the bridge hangs up instead of
    // replying, Ask ends the process.
    Ask(password);
}

// The bridge never speaks unasked, so anything to read means that it has hung up.
bool BridgeHasHungUp() {
    // Winsock's fd_set is a count followed by the sockets. The zero time makes this a glance that
    // does not block, and an error counts as a hang-up as well.
    fd_set readable{1, {bridge}};
    timeval noWait{};
    return select(0, &readable, nullptr, nullptr, &noWait) != 0;
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    ConnectToBridge();
    // This thread becomes a single-threaded apartment, so COM delivers calls through the message
    // loop below. The shared variables therefore need no lock.
    CoInitialize(nullptr);
    CLSID classId{};
    Factory factory;
    DWORD registration = 0;
    if (FAILED(CLSIDFromProgID(L"Word.Application", &classId)) ||
        FAILED(CoRegisterClassObject(classId, &factory, CLSCTX_LOCAL_SERVER, REGCLS_SINGLEUSE,
                                     &registration))) {
        return 1;
    }

    // The document lives on in LibreOffice, so this process can end with its last object.
    const DWORD started = GetTickCount();
    // Without a timer, GetMessageW would sleep through the activation limit and a hang-up.
    SetTimer(nullptr, 0, watchIntervalMs, nullptr);
    for (MSG message{}; GetMessageW(&message, nullptr, 0, 0) > 0;) {
        DispatchMessageW(&message);
        // Before activation having no objects is normal, so only the time limit counts; afterwards
        // the last release decides.
        const bool unused =
            activated ? liveObjects == 0 : GetTickCount() - started > activationLimitMs;
        if (message.message == WM_TIMER && (unused || BridgeHasHungUp())) {
            break;
        }
    }
    // COM must let go of the factory before it is shut down and before the factory leaves the
    // stack.
    CoRevokeClassObject(registration);
    CoUninitialize();
    return 0;
}
