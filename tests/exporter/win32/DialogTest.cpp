/*
 * Operates the real settings dialog through window messages and checks its controls, what OK and
 * Cancel keep, and the resources of the library. Picking Settings doesn't return while the dialog
 * is open, so Visit sets a timer first, and the dialog's own message loop runs the test's work and
 * the closing click. Results are read from the settings file, from a second visit or from an
 * export.
 */
#include "exporter/Session.h"

#include <windows.h>

#include <commctrl.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr int Slider = 1029, Label = 1031;

std::string TextOf(HWND window)
{
    wchar_t text[100] = {};
    GetWindowTextW(window, text, 100);
    return platform::ToUtf8(text);
}

struct Dialog : testing::Test {
    // Picks Settings, lets `user` work on the open dialog, and presses the button.
    void Visit(
        int button, std::function<void()> user = [] {})
    {
        // Static because a timer procedure can't capture anything. It refers to the locals of
        // Visit, which stay alive because Pick returns only after the dialog has closed.
        static std::function<void(UINT_PTR)> poll;
        poll = [&](UINT_PTR timer) {
            // Until a popup is open this returns the main window itself, so the visibility check
            // makes the timer try again later.
            window = GetLastActivePopup(session.window->Handle());
            if (!IsWindowVisible(window))
                return;
            // The timer would go on firing; stopping it before the work keeps that from running
            // twice.
            KillTimer(nullptr, timer);
            user();
            Click(button);
        };
        SetTimer(nullptr, 0, USER_TIMER_MINIMUM, [](HWND, UINT, UINT_PTR timer, DWORD) { poll(timer); });
        session.host.Pick(WIDE("Settings"));
        // A null here means the dialog never appeared. The exchange also clears the handle for the
        // next visit.
        EXPECT_NE(std::exchange(window, nullptr), nullptr);
    }

    void Click(int id) { SendDlgItemMessageW(window, id, BM_CLICK, 0, 0); }
    void Slide(int position)
    {
        // TBM_SETPOS sends the parent no scroll message, so the slider is made to repaint at once,
        // before SliderState reads the label.
        SendDlgItemMessageW(window, Slider, TBM_SETPOS, TRUE, position);
        UpdateWindow(GetDlgItem(window, Slider));
    }
    std::string SliderState()
    {
        return std::to_string(SendDlgItemMessageW(window, Slider, TBM_GETPOS, 0, 0)) + " " +
               TextOf(GetDlgItem(window, Label));
    }

    Session session{R"({"nodes": [{"name": "S", "object": {"type": "shape"}}]})"};
    HWND window = nullptr;
};

} // namespace

TEST_F(Dialog, ShowsItsControlsInTabOrderWithTheCurrentSettings)
{
    session.WriteSettings("[General]\nLayers=1\n[Animation]\nBones=0\n");
    session.StartPlugin();
    Calls controls;
    Visit(IDCANCEL, [&] {
        EXPECT_EQ(TextOf(window), "Zephrel Qvr Export");
        // Children come in the order of the dialog's template, which is also the tab order, so
        // moving a control there changes this list.
        for (HWND control = GetWindow(window, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
            // The cast turns an id of 65535 into -1, the usual id of a static text.
            const int id = static_cast<short>(GetDlgCtrlID(control));
            const bool tabStop = GetWindowLongW(control, GWL_STYLE) & WS_TABSTOP;
            controls.push_back(std::to_string(id) + (tabStop ? "> " : " ") +
                               (IsDlgButtonChecked(window, id) ? "[x] " : "") + TextOf(control));
        }
    });
    // A ">" marks a tab stop and "[x]" a checked box. The slider, 1029, has no text of its own.
    EXPECT_THAT(controls,
                ElementsAre("1> OK", "2> Cancel", "1024 Curves", "1025> [x] Export Hair and Fur as curves",
                            "1027 General", "1028> Export general curves", "1029> ",
                            "-1 Curve radius multiplier", "1031 1.0", "1032> [x] Export Cameras",
                            "1033 Lights", "1034> [x] Export photometric lights", "1039 Animations",
                            "1035> Export bones", "1036> [x] Export transform animations",
                            "1037> [x] Export camera animations", "1038> [x] Export Layers",
                            "1040> [x] Export Deformable Geometry"));
}

TEST_F(Dialog, EachBoxSavesItsOwnSwitchAndSkyLightsStaysAsItWas)
{
    const std::pair<int, std::string> boxes[] = {{1025, "HairAndFur=0"},
                                                 {1028, "GeneralCurves=1"},
                                                 {1034, "PhotometricLights=0"},
                                                 {1035, "Bones=0"},
                                                 {1036, "TransformAnimations=0"},
                                                 {1037, "CameraAnimations=0"},
                                                 {1040, "Deformable=0"},
                                                 {1032, "cameras=0"},
                                                 {1038, "Layers=1"}};
    session.WriteSettings("[Lights]\nSkyLights=0\n");
    session.StartPlugin(2013);
    // Every visit ends with OK, so clicks add up in the file from box to box; each round looks
    // only for its own line, and for SkyLights, which has no box and must keep the 0 from the
    // file.
    for (const auto& [box, line] : boxes) {
        Visit(IDOK, [&] { Click(box); });
        EXPECT_THAT(session.scratch.Read("zephrelexport7.ini"),
                    testing::AllOf(HasSubstr(line), HasSubstr("SkyLights=0")));
    }
}

TEST_F(Dialog, OkKeepsTheSliderAndCancelKeepsNothing)
{
    session.StartPlugin();
    Visit(IDCANCEL, [&] {
        EXPECT_EQ(SliderState(), "50 1.0");
        // Out-of-range positions are clamped: -5 becomes 1 here, and 500 becomes 100 further down.
        Slide(-5);
        EXPECT_EQ(SliderState(), "1 0.10");
        Click(1028);
    });
    EXPECT_FALSE(session.scratch.Has("zephrelexport7.ini"));

    Visit(IDOK, [&] {
        // Back at 50: Cancel has dropped the position in memory too, not just kept it out of the
        // file.
        EXPECT_EQ(SliderState(), "50 1.0");
        Slide(500);
        Click(1028);
    });
    Visit(IDOK, [&] { EXPECT_EQ(SliderState(), "100 10.0"); });
    // The scene holds one shape, which is exported as curves because 1028 was clicked in the visit
    // with OK; its radius carries the multiplier of 10.
    EXPECT_THAT(session.Export(), HasSubstr("\"radius\" 10,"));
    EXPECT_THAT(session.messages, ElementsAre());
}

TEST_F(Dialog, AFailedSaveIsReportedAndTheSettingsHoldInMemory)
{
    // A folder by the name of the settings file makes the save fail.
    create_directory(session.scratch.Path("zephrelexport7.ini"));
    session.StartPlugin();
    Visit(IDOK, [&] { Click(1028); });
    EXPECT_THAT(session.messages,
                ElementsAre(testing::FieldsAre("Error", HasSubstr("zephrelexport7.ini"), true)));
    // Curves are off by default, so their presence shows that the click took effect without a
    // saved file.
    EXPECT_THAT(session.Export(), HasSubstr("orv_curves"));
}

TEST_F(Dialog, TheLibraryAlsoCarriesItsVersionAndTheStringsThatItNeverLooksUp)
{
    session.StartPlugin(2017);
    // This finds a library only if it is loaded already, so the plug-in must be started first. The
    // handle isn't counted and needs no release.
    HMODULE module = GetModuleHandleW(L"QVRExpR2017.dle");
    EXPECT_NE(FindResourceW(module, MAKEINTRESOURCEW(VS_VERSION_INFO), RT_VERSION), nullptr);
    wchar_t text[100] = {};
    LoadStringW(module, 8, text, 100);
    EXPECT_STREQ(text, L"QVR Exporter version 1.0.0.0");
}
