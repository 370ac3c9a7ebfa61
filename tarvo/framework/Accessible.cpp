/*
 * Answers a screen reader's questions about a row of elements by passing them on to the
 * TAccessibleRow that describes it. The holder makes one reference-counted object at the first
 * request and hands it out through Answer. Most questions first go through Ask, which empties the
 * answer, checks the connection and turns the child id into an element index. Clients may keep the
 * object longer than the holder lives, so the holder's destructor cuts it off from the row before
 * giving up its own reference.
 */
#include "framework/Accessible.h"

namespace fw {

namespace {

// Leaves Out as it is when the text is empty, so the caller must have cleared it; Ask does that.
// The string is a new allocation, which the client frees.
HRESULT ReturnText(const std::wstring& Text, BSTR* Out) {
    if (Text.empty()) return S_FALSE;
    *Out = SysAllocStringLen(Text.data(), static_cast<UINT>(Text.size()));
    return *Out ? S_OK : E_OUTOFMEMORY;
}

void ReturnChild(LONG Id, VARIANT* Out) {
    Out->vt = VT_I4;
    Out->lVal = Id;
}

}  // namespace

// Its lifetime follows the reference count and not the holder, so row_ can be null in any call and
// has to be checked before it is used.
class TAccessibleHolder::TObject final : public IAccessible {
public:
    explicit TObject(TAccessibleRow* Row) : row_(Row) {}

    void Disconnect() { row_ = nullptr; }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID Iid, void** Out) override {
        if (!Out) return E_POINTER;
        if (Iid == IID_IUnknown || Iid == IID_IDispatch || Iid == IID_IAccessible) {
            *Out = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *Out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&refs_)); }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is kept in a local because refs_ is gone once the object has deleted itself.
        const LONG left = InterlockedDecrement(&refs_);
        if (left == 0) delete this;
        return static_cast<ULONG>(left);
    }

    // IDispatch: no type information; clients call IAccessible directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* Count) override {
        if (!Count) return E_POINTER;
        *Count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** Parent) override {
        if (!Parent) return E_POINTER;
        *Parent = nullptr;
        if (!row_) return RPC_E_DISCONNECTED;
        // The parent is the system's own object for the window whose client area the row is.
        return AccessibleObjectFromWindow(row_->Window(), static_cast<DWORD>(OBJID_WINDOW), IID_IDispatch,
                                          reinterpret_cast<void**>(Parent));
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* Count) override {
        if (!Count) return E_POINTER;
        if (!row_) return RPC_E_DISCONNECTED;
        *Count = row_->ElementCount();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT Child, IDispatch** Out) override {
        int index;
        HRESULT hr = Ask(Child, Out, index);
        if (hr != S_OK) return hr;
        *Out = nullptr;
        // Child id 0 names the row itself, which is not a child, so it is refused; a valid element
        // gives S_FALSE with a null object.
        return index < 0 ? E_INVALIDARG : S_FALSE;  // a simple element has no object
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT Child, BSTR* Name) override {
        int index;
        HRESULT hr = Ask(Child, Name, index);
        return hr != S_OK ? hr : ReturnText(row_->Element(index).Name, Name);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT, BSTR* Value) override { return Nothing(Value); }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT Child, BSTR* Description) override {
        int index;
        HRESULT hr = Ask(Child, Description, index);
        // Calls Description and not Element, so that a possibly slow text is fetched just when it
        // is asked for.
        return hr != S_OK ? hr : ReturnText(row_->Description(index), Description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT Child, VARIANT* Role) override {
        int index;
        HRESULT hr = Ask(Child, Role, index);
        if (hr == S_OK) ReturnChild(row_->Element(index).Role, Role);
        return hr;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT Child, VARIANT* State) override {
        int index;
        HRESULT hr = Ask(Child, State, index);
        if (hr == S_OK) ReturnChild(row_->Element(index).State, State);
        return hr;
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* Help) override { return Nothing(Help); }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* File, VARIANT, LONG* Topic) override {
        if (Topic) *Topic = 0;
        return Nothing(File);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR* Shortcut) override { return Nothing(Shortcut); }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* Focus) override {
        int index;
        // A question about the whole row passes Self() to get the same checks and the emptied
        // answer; the index it yields is -1.
        HRESULT hr = Ask(Self(), Focus, index);
        if (hr != S_OK) return hr;
        index = row_->FocusedElement();
        // FocusedElement gives -2 when the focus is elsewhere, and the answer then stays VT_EMPTY.
        if (index < -1) return S_FALSE;
        ReturnChild(index + 1, Focus);  // CHILDID_SELF (0) for the row
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* Selection) override {
        int index;
        HRESULT hr = Ask(Self(), Selection, index);
        // The row reports no selection: S_FALSE with the answer left empty.
        return hr == S_OK ? S_FALSE : hr;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT Child, BSTR* Action) override {
        int index;
        HRESULT hr = Ask(Child, Action, index);
        return hr != S_OK ? hr : ReturnText(row_->Element(index).DefaultAction, Action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG, VARIANT) override {
        return row_ ? DISP_E_MEMBERNOTFOUND : RPC_E_DISCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* Left, LONG* Top, LONG* Width, LONG* Height, VARIANT Child) override {
        int index;
        HRESULT hr = Ask(Child, Left, index);
        if (hr != S_OK) return hr;
        // Ask has checked and zeroed Left alone, so the other three addresses are checked here
        // before any is written.
        if (!Top || !Width || !Height) return E_POINTER;
        const RECT r = row_->Element(index).Screen;
        *Left = r.left, *Top = r.top, *Width = r.right - r.left, *Height = r.bottom - r.top;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG Direction, VARIANT Start, VARIANT* End) override {
        int index;
        HRESULT hr = Ask(Start, End, index);
        if (hr != S_OK) return hr;
        // Stays -1 for a direction that is not handled, such as up or down, and the range check
        // below then reports that nothing is there.
        int to = -1;
        if (index < 0) {
            if (Direction == NAVDIR_FIRSTCHILD) to = 0;
            if (Direction == NAVDIR_LASTCHILD) to = row_->ElementCount() - 1;
        } else if (Direction == NAVDIR_NEXT || Direction == NAVDIR_RIGHT) {
            to = index + 1;
        } else if (Direction == NAVDIR_PREVIOUS || Direction == NAVDIR_LEFT) {
            to = index - 1;
        }
        // Movement stops at the ends and does not wrap: with 3 elements, next from child 3 gives
        // index 3 and S_FALSE. An empty row ends here too.
        if (to < 0 || to >= row_->ElementCount()) return S_FALSE;
        ReturnChild(to + 1, End);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG X, LONG Y, VARIANT* Hit) override {
        int index;
        HRESULT hr = Ask(Self(), Hit, index);
        if (hr != S_OK) return hr;
        const POINT at{X, Y};
        // Elements are tried before the row's own rectangle, which would otherwise hide those
        // lying inside it. Where elements overlap, the lowest index wins.
        for (int i = 0, count = row_->ElementCount(); i < count; ++i) {
            const RECT r = row_->Element(i).Screen;
            if (PtInRect(&r, at)) {
                ReturnChild(i + 1, Hit);
                return S_OK;
            }
        }
        // Here index is still -1 from Ask, so this is the row's rectangle.
        const RECT whole = row_->Element(index).Screen;
        if (!PtInRect(&whole, at)) return S_FALSE;
        ReturnChild(CHILDID_SELF, Hit);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT Child) override {
        int index;
        // Ask needs an address to write an answer to; this one is not read afterwards.
        VARIANT none;
        HRESULT hr = Ask(Child, &none, index);
        if (hr != S_OK) return hr;
        // The row itself has no action to run, just its elements.
        if (index < 0) return DISP_E_MEMBERNOTFOUND;
        row_->DoDefaultAction(index);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

private:
    static VARIANT Self() {
        VARIANT self{};
        ReturnChild(CHILDID_SELF, &self);
        return self;
    }

    // Checks a question: its answer's address, the connection and the child id, which gives the
    // element's index (-1 for the row itself). The answer starts empty.
    template <class T>
    HRESULT Ask(const VARIANT& Child, T* Out, int& Index) const {
        // The order matters: the answer is emptied before the other checks, so a failure past this
        // line leaves no stale value in it. A disconnected object says so even when the child id
        // is bad.
        if (!Out) return E_POINTER;
        *Out = {};
        if (!row_) return RPC_E_DISCONNECTED;
        // The upper limit is inclusive because ids start at 1: with 3 elements, 0 to 3 are
        // accepted and give the indexes -1 to 2.
        if (Child.vt != VT_I4 || Child.lVal < 0 || Child.lVal > row_->ElementCount()) return E_INVALIDARG;
        Index = Child.lVal - 1;
        return S_OK;
    }

    // The answer for a property that the row does not offer. The child id is not checked, as the
    // result would not depend on it.
    HRESULT Nothing(BSTR* Out) const {
        if (!Out) return E_POINTER;
        *Out = nullptr;
        return row_ ? S_FALSE : RPC_E_DISCONNECTED;
    }

    // Starts at 1 for the reference that the holder owns and its destructor releases.
    LONG refs_ = 1;
    TAccessibleRow* row_;
};

TAccessibleHolder::~TAccessibleHolder() {
    if (!object_) return;
    // Must come before Release: if a client still has a reference, the object lives on and must no
    // longer reach the row.
    object_->Disconnect();
    object_->Release();
}

IAccessible* TAccessibleHolder::Object() {
    if (!object_) object_ = new TObject(&row_);
    // This reference is the caller's, on top of the holder's own, so each call needs a matching
    // Release.
    object_->AddRef();
    return object_;
}

LRESULT TAccessibleHolder::Answer(WPARAM WParam, LPARAM LParam) {
    // The object id is a negative 32-bit number, so LParam is cut to LONG to compare equal in a
    // 64-bit build as well.
    if (static_cast<LONG>(LParam) != OBJID_CLIENT) return 0;
    IAccessible* object = Object();
    const LRESULT result = LresultFromObject(IID_IAccessible, WParam, object);
    // Gives back the reference from Object(); the holder's own keeps the object for the next
    // question.
    object->Release();
    return result < 0 ? 0 : result;  // a failure leaves the system's default object
}

}  // namespace fw
