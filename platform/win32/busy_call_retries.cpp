#include "platform/automation.h"
#include "platform/win32/win32.h"

#include <algorithm>

namespace sumlark {

// The thread's message filter for as long as it lives. COM holds it no longer than that,
// so its references need no counting.
class BusyCallRetries::Filter final : public IMessageFilter {
public:
    explicit Filter(std::chrono::milliseconds budget)
        : budgetMs_{static_cast<DWORD>(budget.count())} {
        IMessageFilter* previous = nullptr;
        CoRegisterMessageFilter(this, &previous);
        previous_.reset(previous);
    }

    ~Filter() { CoRegisterMessageFilter(previous_.get(), nullptr); }

    STDMETHODIMP QueryInterface(REFIID interfaceId, void** object) noexcept override {
        const bool offered = interfaceId == IID_IUnknown || interfaceId == IID_IMessageFilter;
        *object = offered ? this : nullptr;
        return offered ? S_OK : E_NOINTERFACE;
    }

    STDMETHODIMP_(ULONG) AddRef() noexcept override { return 2; }
    STDMETHODIMP_(ULONG) Release() noexcept override { return 1; }

    STDMETHODIMP_(DWORD) HandleInComingCall(DWORD, HTASK, DWORD, INTERFACEINFO*) noexcept override {
        return SERVERCALL_ISHANDLED;
    }

    STDMETHODIMP_(DWORD) MessagePending(HTASK, DWORD, DWORD) noexcept override {
        return PENDINGMSG_WAITDEFPROCESS;
    }

    // A server that is still starting may answer "rejected" where it means "retry later".
    // Either way the call was not carried out, so it is safe to offer it again.
    STDMETHODIMP_(DWORD) RetryRejectedCall(HTASK, DWORD callAgeMs, DWORD) noexcept override {
        // Only the part of the call's age that hasn't been charged yet.
        const ULONGLONG now = GetTickCount64();
        chargedUntil_ = std::max(chargedUntil_, now - callAgeMs);
        ChargeUntil(now);
        if (waitedMs_ + retryDelayMs > budgetMs_) {
            return giveUp;
        }
        // In advance, since the filter never hears of the retry that succeeds.
        ChargeUntil(chargedUntil_ + retryDelayMs);
        return retryDelayMs;
    }

private:
    static constexpr DWORD giveUp = static_cast<DWORD>(-1);
    static constexpr DWORD retryDelayMs = 100; // COM takes anything less to mean "at once".

    void ChargeUntil(ULONGLONG moment) {
        if (moment > chargedUntil_) {
            waitedMs_ += moment - chargedUntil_;
            chargedUntil_ = moment;
        }
    }

    win32::OwnedInterface<IMessageFilter> previous_;
    DWORD budgetMs_;
    ULONGLONG waitedMs_ = 0;
    ULONGLONG chargedUntil_ = GetTickCount64();
};

BusyCallRetries::BusyCallRetries(std::chrono::milliseconds budget)
    : filter_{std::make_unique<Filter>(budget)} {}

BusyCallRetries::~BusyCallRetries() = default;

} // namespace sumlark
