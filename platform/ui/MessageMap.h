#pragma once
// A per-class message map: which member handles which message (and, for WM_COMMAND, which
// notification of which control). Each class returns its map from GetMessageMap(); a map names
// its base class's map, so messages that a class does not handle go on to its base:
//
//   const MessageMap* CMyDlg::GetMessageMap() const
//   {
//       static const MessageMap map(CDialogEx::GetMessageMap(), {
//           msgmap::Command(BN_CLICKED, IDC_NEXT, &CMyDlg::OnBnClickedNext),
//           msgmap::Timer(&CMyDlg::OnTimer),
//       });
//       return &map;
//   }
//
// The helpers take the handler's exact signature, so a handler of the wrong shape does not compile.
#include "platform/ui/UiTypes.h"
#include "platform/ui/WinUser.h"
#include "platform/ui/Wnd.h"

#include <functional>
#include <initializer_list>
#include <vector>

struct MessageMapEntry
{
    UINT firstMessage = 0;
    UINT lastMessage = 0;
    bool isCommand = false; // WM_COMMAND: also match the notification code and the control id
    UINT code = 0;
    int id = 0;
    std::function<LRESULT(CWnd&, UINT, WPARAM, LPARAM)> handle;

    bool Matches(UINT message, WPARAM wParam) const;
};

class MessageMap
{
  public:
    MessageMap(const MessageMap* base, std::initializer_list<MessageMapEntry> entries);

    // The entry for the message in this map or, failing that, in its bases.
    const MessageMapEntry* Find(UINT message, WPARAM wParam) const;

  private:
    const MessageMap* m_base;
    std::vector<MessageMapEntry> m_entries;
};

namespace msgmap
{
namespace detail
{
template <class T, class Call> MessageMapEntry Entry(UINT first, UINT last, Call call)
{
    MessageMapEntry entry;
    entry.firstMessage = first;
    entry.lastMessage = last;
    entry.handle = [call](CWnd& wnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
    {
        T* self = dynamic_cast<T*>(&wnd);
        return self ? call(*self, message, wParam, lParam) : 0;
    };
    return entry;
}
} // namespace detail

// WM_COMMAND with notification `code` (BN_CLICKED, CBN_SELCHANGE, ...) from control `id`.
template <class T> MessageMapEntry Command(UINT code, int id, void (T::*handler)())
{
    MessageMapEntry entry = detail::Entry<T>(WM_COMMAND, WM_COMMAND,
                                             [handler](T& self, UINT, WPARAM, LPARAM) -> LRESULT
                                             {
                                                 (self.*handler)();
                                                 return 0;
                                             });
    entry.isCommand = true;
    entry.code = code;
    entry.id = id;
    return entry;
}

// Any message by number, with its parameters as they come.
template <class T> MessageMapEntry Message(UINT message, LRESULT (T::*handler)(WPARAM, LPARAM))
{
    return detail::Entry<T>(message, message,
                            [handler](T& self, UINT, WPARAM wParam, LPARAM lParam)
                            { return (self.*handler)(wParam, lParam); });
}

template <class T> MessageMapEntry Paint(void (T::*handler)())
{
    return detail::Entry<T>(WM_PAINT, WM_PAINT,
                            [handler](T& self, UINT, WPARAM, LPARAM) -> LRESULT
                            {
                                (self.*handler)();
                                return 0;
                            });
}

// Every WM_CTLCOLOR... message: handler(device context, control, CTLCOLOR_* kind) returns the brush.
template <class T> MessageMapEntry CtlColor(HBRUSH (T::*handler)(CDC*, CWnd*, UINT))
{
    return detail::Entry<T>(WM_CTLCOLORMSGBOX, WM_CTLCOLORSTATIC,
                            [handler](T& self, UINT message, WPARAM wParam, LPARAM lParam)
                            {
                                HBRUSH brush =
                                    (self.*handler)(reinterpret_cast<CDC*>(wParam),
                                                    CWnd::FromHandle(reinterpret_cast<HWND>(lParam)),
                                                    message - WM_CTLCOLORMSGBOX);
                                return reinterpret_cast<LRESULT>(brush);
                            });
}

template <class T> MessageMapEntry Timer(void (T::*handler)(UINT_PTR))
{
    return detail::Entry<T>(WM_TIMER, WM_TIMER,
                            [handler](T& self, UINT, WPARAM wParam, LPARAM) -> LRESULT
                            {
                                (self.*handler)(static_cast<UINT_PTR>(wParam));
                                return 0;
                            });
}

// WM_SHOWWINDOW: handler(shown, status).
template <class T> MessageMapEntry ShowWindow(void (T::*handler)(BOOL, UINT))
{
    return detail::Entry<T>(WM_SHOWWINDOW, WM_SHOWWINDOW,
                            [handler](T& self, UINT, WPARAM wParam, LPARAM lParam) -> LRESULT
                            {
                                (self.*handler)(wParam != 0 ? TRUE : FALSE, static_cast<UINT>(lParam));
                                return 0;
                            });
}
} // namespace msgmap
