#pragma once

#include "platform/win32/win32.h"
#include "platform/window.h"

#include <optional>
#include <string>

namespace sumlark::win32 {

// What a control knows of its window.
class ControlHost {
public:
    virtual HWND Handle() const = 0;
    virtual void Raise(EventHandler handler) = 0;
    virtual void RememberFocus(HWND control) = 0;

protected:
    ~ControlHost() = default;
};

struct ControlSite {
    ControlHost& host;
    HWND parent;
    const ControlDefinition& definition;
};

// One of the system's controls, subclassed. The object outlives its window.
class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    HWND Handle() const { return handle_; }
    const ControlDefinition& Definition() const { return definition_; }

    template <class... Kinds>
    bool Is() const {
        return (std::holds_alternative<Kinds>(Definition().kind) || ...);
    }

    // What a kind doesn't override, it doesn't have: asking for it is a fatal error.
    virtual PropertyValue Read(Property property) const;
    virtual void Write(Property property, const PropertyValue& value);
    virtual void SetPaneText(std::int32_t paneIndex, std::string_view text);
    virtual Unit& HostedUnit();

    // For parents: hands a message that a control sent to its parent back to that control.
    static std::optional<LRESULT> Reflect(UINT message, WPARAM wParam, LPARAM lParam);

protected:
    // Creates the control hidden.
    Control(const ControlSite& site, const wchar_t* className, DWORD style, DWORD exStyle = 0);

    virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    virtual void OnCommand(WORD /*notification*/) {}
    virtual void OnDraw(const DRAWITEMSTRUCT& /*item*/) {}

    // Sets the colours for the system's own painting: black on the button face, unless overridden.
    virtual HBRUSH OnColours(HDC dc);

    ControlHost& Host() const { return host_; }
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    std::wstring Text() const;
    RECT ClientArea() const;
    void Repaint() const;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam,
                                      LPARAM lParam) noexcept;

    ControlHost& host_;
    const ControlDefinition& definition_;
    HWND handle_;
    WNDPROC systemProcedure_ = nullptr;
};

// One for each kind, each in a file of its own.
std::unique_ptr<Control> MakeControl(const ControlSite& site, const GroupBox& settings);
std::unique_ptr<Control> MakeControl(const ControlSite& site, const Label& settings);
std::unique_ptr<Control> MakeControl(const ControlSite& site, const EditBox& settings);
std::unique_ptr<Control> MakeControl(const ControlSite& site, const CheckBox& settings);
std::unique_ptr<Control> MakeControl(const ControlSite& site, const RadioBox& settings);
std::unique_ptr<Control> MakeControl(const ControlSite& site, const SuperBtn& settings);
std::unique_ptr<Control> MakeControl(const ControlSite& site, const HyperLinker& settings);
std::unique_ptr<Control> MakeControl(const ControlSite& site, const StatusBar& settings);
std::unique_ptr<Control> MakeControl(const ControlSite& site, const PicBox& settings);
std::unique_ptr<Control> MakeControl(const ControlSite& site, const Timer& settings);
std::unique_ptr<Control> MakeControl(const ControlSite& site, const UnitHost& settings);

} // namespace sumlark::win32
