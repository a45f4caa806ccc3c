/*
 * Shows the settings in a modal Windows dialog and copies them between the options and the
 * controls. The pointer to the options comes in with WM_INITDIALOG and is kept in the window's
 * user data, where later messages find it. The options change only on OK, and are saved once the
 * dialog has closed.
 */
#include "settings/SettingsDialog.h"

#include "settings/RadiusSlider.h"

#include <windows.h>

#include <commctrl.h>

using Orv::Options;

namespace {

float SliderMultiplier(HWND dialog)
{
    return MultiplierAt(
        static_cast<int>(SendMessageW(GetDlgItem(dialog, IDC_RADIUS_SLIDER), TBM_GETPOS, 0, 0)));
}

void ShowMultiplier(HWND dialog, float multiplier)
{
    SetWindowTextW(GetDlgItem(dialog, IDC_RADIUS_LABEL), MultiplierLabel(multiplier).c_str());
}

void FillDialog(HWND dialog, const Options& options)
{
    for (const Orv::Switch& entry : Orv::Switches) {
        if (entry.checkBox != Orv::NoCheckBox)
            CheckDlgButton(dialog, entry.checkBox, options.*entry.value ? BST_CHECKED : BST_UNCHECKED);
    }

    // The multiplier snaps to a slider position: 1 becomes position 50, shown as 1.0.
    const int position = NearestSliderPosition(options.CurveRadiusMultiplier);
    HWND slider = GetDlgItem(dialog, IDC_RADIUS_SLIDER);
    // Posted messages are handled later but in this order, so the range is set before the
    // position, which would otherwise be limited to the old range.
    PostMessageW(slider, TBM_SETRANGEMIN, TRUE, FirstSliderPosition);
    PostMessageW(slider, TBM_SETRANGEMAX, TRUE, LastSliderPosition);
    PostMessageW(slider, TBM_SETPOS, TRUE, position);
    // Uses the computed position, because the slider has not yet handled the messages posted
    // above.
    ShowMultiplier(dialog, MultiplierAt(position));
}

void ReadDialog(HWND dialog, Options& options)
{
    for (const Orv::Switch& entry : Orv::Switches) {
        // A switch without a check box keeps its value.
        if (entry.checkBox != Orv::NoCheckBox)
            options.*entry.value = IsDlgButtonChecked(dialog, entry.checkBox) == BST_CHECKED;
    }
    options.CurveRadiusMultiplier = SliderMultiplier(dialog);
}

INT_PTR SettingsDialogHandler(Options& options, HWND dialog, UINT message, WPARAM wParam)
{
    switch (message) {
    case WM_INITDIALOG:
        CenterWindow(dialog, GetParent(dialog));
        SetFocus(dialog);
        FillDialog(dialog, options);
        return TRUE;
    case WM_NOTIFY: // the slider sends one whenever it is redrawn
        ShowMultiplier(dialog, SliderMultiplier(dialog));
        return FALSE;
    case WM_COMMAND: {
        // The low word is the control's id. Escape and the close button arrive as IDCANCEL.
        const int button = LOWORD(wParam);
        if (button != IDOK && button != IDCANCEL)
            return FALSE;
        if (button == IDOK)
            ReadDialog(dialog, options);
        EndDialog(dialog, button == IDOK ? 1 : 0);
        return TRUE;
    }
    default:
        return FALSE;
    }
}

INT_PTR CALLBACK SettingsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Windows sends some messages, such as WM_SETFONT, before this one. The pointer is still null
    // then, and FALSE leaves them to the default handling.
    if (message == WM_INITDIALOG)
        SetWindowLongPtrW(dialog, GWLP_USERDATA, lParam);
    auto* options = reinterpret_cast<Options*>(GetWindowLongPtrW(dialog, GWLP_USERDATA));
    return options ? SettingsDialogHandler(*options, dialog, message, wParam) : FALSE;
}

} // namespace

bool ShowSettingsDialog(Options& options, platform::ModuleHandle module, Failures& failures)
{
    // The result is 1 for OK and 0 for Cancel. Windows answers 0 or -1 if the dialog could not be
    // shown, which counts as cancelled here.
    if (DialogBoxParamW(module, MAKEINTRESOURCEW(IDD_SETTINGS), options.HostInterface->GetMAXHWnd(),
                        SettingsDlgProc, reinterpret_cast<LPARAM>(&options)) <= 0)
        return false;

    // Out here, so that no exception has to pass through the system's dialog loop.
    if (!options.SaveOptions())
        failures.Add("The settings could not be saved to \"" + platform::ToUtf8(options.SettingsPath()) +
                     "\". They hold until 3ds Max is closed.");
    // True even if saving failed, since the options in memory have changed.
    return true;
}
