/*
 * Creates the annotation service on the first Set and records each property that took, so Clear
 * can take back exactly those and then release the service.
 */
#include "frontends/win32/Annotations.h"

namespace zp {

void Annotations::Set(HWND window, const MSAAPROPID& property, const std::wstring& text, DWORD child)
{
    // A failed creation leaves service_ null and records nothing; the next Set tries again.
    if (service_ == nullptr &&
        FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                reinterpret_cast<void**>(&service_)))) {
        service_ = nullptr;
        return;
    }
    if (SUCCEEDED(service_->SetHwndPropStr(window, DWORD(OBJID_CLIENT), child, property, text.c_str()))) {
        made_.push_back({window, child, property});
    }
}

void Annotations::Clear()
{
    // Entries are recorded only after the service exists, so this loop never runs without it.
    for (Made& made : made_) {
        service_->ClearHwndProps(made.window, DWORD(OBJID_CLIENT), made.child, &made.property, 1);
    }
    made_.clear();
    if (service_ != nullptr) {
        service_->Release();
        service_ = nullptr;
    }
}

} // namespace zp
