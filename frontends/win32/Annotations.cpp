#include "frontends/win32/Annotations.h"

namespace zp {

void Annotations::Set(HWND window, const MSAAPROPID& property, const std::wstring& text)
{
    if (service_ == nullptr &&
        FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                reinterpret_cast<void**>(&service_)))) {
        service_ = nullptr;
        return;
    }
    if (SUCCEEDED(service_->SetHwndPropStr(window, DWORD(OBJID_CLIENT), CHILDID_SELF, property, text.c_str()))) {
        made_.emplace_back(window, property);
    }
}

void Annotations::Clear()
{
    for (auto& [window, property] : made_) {
        service_->ClearHwndProps(window, DWORD(OBJID_CLIENT), CHILDID_SELF, &property, 1);
    }
    made_.clear();
    if (service_ != nullptr) {
        service_->Release();
        service_ = nullptr;
    }
}

} // namespace zp
