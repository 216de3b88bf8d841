// Child ids: 0 (CHILDID_SELF) is the window, part i is child i + 1. What the window itself is
// (its parent, place and keyboard focus) comes from the system's own object for it.
#include "frontends/win32/AccessibleParts.h"

#include <atomic>

namespace zp {

// Keeps no copy of the parts: every question asks the source afresh, so names, states and places
// are always current. Only the window itself is answered by the system's standard object.
class AccessibleParts final : public IAccessible {
public:
    AccessibleParts(HWND window, AccessibleSource& source) : window_(window), source_(&source)
    {
        // If the standard object cannot be made, standard_ stays null, Alive() is false, and every
        // question returns CO_E_OBJNOTCONNECTED.
        CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&standard_));
    }

    void Disconnect()
    {
        // The reference count is left alone: the object lives on while clients hold it, but from
        // here on answers only errors. Repeating this is harmless because standard_ is checked.
        source_ = nullptr;
        if (standard_ != nullptr) {
            standard_->Release();
            standard_ = nullptr;
        }
    }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        if (object == nullptr) {
            return E_POINTER;
        }
        // One pointer serves all three interfaces, since IAccessible derives from IDispatch, which
        // derives from IUnknown.
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // The count starts at 1, the reference the creator holds.
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        ULONG left = --references_;
        // At zero the standard object is released through Disconnect before the object deletes
        // itself.
        if (left == 0) {
            Disconnect();
            delete this;
        }
        return left;
    }

    // IDispatch: screen readers call IAccessible directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override
    {
        return Alive() ? standard_->get_accParent(parent) : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override
    {
        if (!Alive()) {
            return CO_E_OBJNOTCONNECTED;
        }
        *count = source_->PartCount();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override
    {
        *object = nullptr;
        // The parts are simple elements, not objects of their own.
        return !Alive() ? CO_E_OBJNOTCONNECTED : PartOf(child) >= 0 ? S_FALSE : E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        return Text(child, name, &AccessiblePart::name, &IAccessible::get_accName);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        *value = nullptr;
        // Only the window itself has a value, taken from the standard object; parts report none.
        return Self(child) && Alive() ? standard_->get_accValue(child, value) : DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override
    {
        return Text(child, description, &AccessiblePart::description, &IAccessible::get_accDescription);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        if (!Alive()) {
            return CO_E_OBJNOTCONNECTED;
        }
        int part = PartOf(child);
        if (part < -1) {
            return E_INVALIDARG;
        }
        role->vt = VT_I4;
        // The window itself (part -1) is reported as a tool bar, whatever the standard object
        // says.
        role->lVal = part < 0 ? ROLE_SYSTEM_TOOLBAR : source_->Part(part).role;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        if (!Alive()) {
            return CO_E_OBJNOTCONNECTED;
        }
        int part = PartOf(child);
        if (part == -1) {
            return standard_->get_accState(child, state);
        }
        if (part < 0) {
            return E_INVALIDARG;
        }
        AccessiblePart p = source_->Part(part);
        state->vt = VT_I4;
        // Focusable and focused are merged in at each question, from the part's flag and the
        // source's current focus, so the state the part reports never carries them stale.
        state->lVal = p.state | (p.focusable ? STATE_SYSTEM_FOCUSABLE : 0) |
                      (source_->FocusedPart() == part ? STATE_SYSTEM_FOCUSED : 0);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* help) override
    {
        *help = nullptr;
        return DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, long* topic) override
    {
        *file = nullptr;
        *topic = 0;
        return DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override
    {
        return Text(child, shortcut, &AccessiblePart::shortcut, &IAccessible::get_accKeyboardShortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override
    {
        if (!Alive()) {
            return CO_E_OBJNOTCONNECTED;
        }
        int part = source_->FocusedPart();
        if (part >= 0) {
            focus->vt = VT_I4;
            // Child ids are part indexes plus one, as PartOf expects back.
            focus->lVal = part + 1;
            return S_OK;
        }
        return standard_->get_accFocus(focus);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override
    {
        selection->vt = VT_EMPTY;
        return DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT, BSTR* action) override
    {
        *action = nullptr;
        return DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE accSelect(long, VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override
    {
        if (!Alive()) {
            return CO_E_OBJNOTCONNECTED;
        }
        int part = PartOf(child);
        if (part == -1) {
            return standard_->accLocation(left, top, width, height, child);
        }
        if (part < 0) {
            return E_INVALIDARG;
        }
        // The place is in client pixels; MapWindowPoints with a null target converts the RECT,
        // treated as two POINTs, to screen pixels. A part at (10,4)-(34,28) in a client whose
        // origin is at screen (200,100) gives left 210, top 104, width 24, height 24.
        RECT r = source_->Part(part).place;
        MapWindowPoints(window_, nullptr, reinterpret_cast<POINT*>(&r), 2);
        *left = r.left;
        *top = r.top;
        *width = r.right - r.left;
        *height = r.bottom - r.top;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override
    {
        if (!Alive()) {
            return CO_E_OBJNOTCONNECTED;
        }
        end->vt = VT_EMPTY;
        int part = PartOf(start);
        int count = source_->PartCount();
        int to = -1;
        // From the window only first and last child are answered here; other directions (to
        // siblings) go to the standard object. With no parts, LASTCHILD gives -1 and so S_FALSE.
        if (part == -1 && (direction == NAVDIR_FIRSTCHILD || direction == NAVDIR_LASTCHILD)) {
            to = direction == NAVDIR_FIRSTCHILD ? 0 : count - 1;
        } else if (part == -1) {
            return standard_->accNavigate(direction, start, end);
        } else if (part >= 0 && (direction == NAVDIR_NEXT || direction == NAVDIR_RIGHT)) {
            to = part + 1;
        } else if (part >= 0 && (direction == NAVDIR_PREVIOUS || direction == NAVDIR_LEFT)) {
            to = part - 1;
        }
        // Directions other than next, right, previous and left leave to at -1. With 3 parts, NEXT
        // from part 2 gives 3, past the end, so S_FALSE: the walk does not wrap.
        if (to < 0 || to >= count) {
            return S_FALSE;
        }
        end->vt = VT_I4;
        end->lVal = to + 1;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* hit) override
    {
        if (!Alive()) {
            return CO_E_OBJNOTCONNECTED;
        }
        POINT p{x, y};
        // Clients pass screen coordinates; the parts' places are in client pixels.
        ScreenToClient(window_, &p);
        // The later part lies on top where two overlap.
        for (int part = source_->PartCount() - 1; part >= 0; --part) {
            RECT r = source_->Part(part).place;
            if (PtInRect(&r, p)) {
                hit->vt = VT_I4;
                hit->lVal = part + 1;
                return S_OK;
            }
        }
        // No part contains the point: the standard object answers for the window or for a point
        // outside it.
        return standard_->accHitTest(x, y, hit);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        if (!Alive()) {
            return CO_E_OBJNOTCONNECTED;
        }
        int part = PartOf(child);
        if (part < 0) {
            // The window itself has no default action; an unknown child is an error.
            return part == -1 ? DISP_E_MEMBERNOTFOUND : E_INVALIDARG;
        }
        source_->PressPart(part);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

private:
    bool Alive() const { return source_ != nullptr && standard_ != nullptr; }
    static bool Self(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }
    // -1 for the window itself, the part's index, or -2 for no such child.
    int PartOf(const VARIANT& child) const
    {
        if (child.vt != VT_I4) {
            return -2;
        }
        if (child.lVal == CHILDID_SELF) {
            return -1;
        }
        // Ids 1 to PartCount map to indexes 0 to PartCount - 1: with 4 parts, id 4 gives 3 and id
        // 5 gives -2. A VARIANT other than VT_I4 also gives -2.
        return child.lVal >= 1 && child.lVal <= source_->PartCount() ? int(child.lVal - 1) : -2;
    }
    // Shared by name, description and shortcut: the member pointer picks the part's field, and the
    // method pointer picks the standard object's matching getter for the window itself.
    HRESULT Text(VARIANT child, BSTR* out, std::wstring AccessiblePart::*field,
                 HRESULT (STDMETHODCALLTYPE IAccessible::*standard)(VARIANT, BSTR*))
    {
        *out = nullptr;
        if (!Alive()) {
            return CO_E_OBJNOTCONNECTED;
        }
        int part = PartOf(child);
        if (part == -1) {
            return (standard_->*standard)(child, out);
        }
        if (part < 0) {
            return E_INVALIDARG;
        }
        const std::wstring text = source_->Part(part).*field;
        // An empty field answers S_FALSE with a null string rather than an empty one.
        if (text.empty()) {
            return S_FALSE;
        }
        *out = SysAllocStringLen(text.data(), UINT(text.size()));
        return *out != nullptr ? S_OK : E_OUTOFMEMORY;
    }

    HWND window_;
    AccessibleSource* source_;
    IAccessible* standard_ = nullptr;
    std::atomic<ULONG> references_{1};
};

// Returned with its count at 1; that reference belongs to the caller, who gives it back through
// DisconnectAccessibleParts.
AccessibleParts* CreateAccessibleParts(HWND window, AccessibleSource& source)
{
    return new AccessibleParts(window, source);
}

LRESULT AnswerGetObject(AccessibleParts* parts, WPARAM wParam, LPARAM lParam)
{
    // Only the client area is answered; other object ids return 0 so the system makes its own
    // object.
    if (parts == nullptr || static_cast<long>(lParam) != OBJID_CLIENT) {
        return 0;
    }
    // LresultFromObject takes a reference of its own for the client, so the window's reference
    // stays with the window.
    return LresultFromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(parts));
}

void DisconnectAccessibleParts(AccessibleParts* parts)
{
    if (parts != nullptr) {
        // Disconnecting first makes the object answer clients that still hold it with errors; the
        // Release then drops the window's reference, deleting the object if no client holds one.
        parts->Disconnect();
        parts->Release();
    }
}

} // namespace zp
