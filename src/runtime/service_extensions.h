#pragma once
// The device's own service extensions, as the app and the device libraries both name them:
// extension ids, function names and status codes. Arguments are positional, in the order given.
namespace rt::service_extensions {

// Usage analytics. Its functions are named after the operations they carry out: "isSupported",
// "setAppVersion" (version), "flurryAgentVersion", "startSession" (key), "endSession",
// "logEvent" (name, parameters or null), "logError" (id, message), "startTimedEvent" and
// "endTimedEvent" (name, parameters or null), "setUserId" (id), "setUserAge" (age),
// "setUserGender" (gender), "setLocation" (four numbers). The properties
// "sessionContinueSeconds", "secureTransportEnabled" and "eventLoggingEnabled" are read by a
// call without arguments and written by a call with the new value.
inline constexpr char AnalyticsId[] = "device.analytics";

// The rating prompt: created once with (store id, title, message, rate label, remind label,
// cancel label, and three whole numbers of its prompting rule, the first being the launches
// before it shows), then told of each launch; it decides itself whether to show.
inline constexpr char RatingPromptId[] = "device.rating_prompt";
inline constexpr char RatingPromptCreate[] = "create";
inline constexpr char RatingPromptOnLaunch[] = "onLaunch";

// The dialog with a list of buttons: "show" (message, title, list of labels). The press comes
// back as a status event: code DialogAnswered, level the button's index (0 for the first).
inline constexpr char DialogId[] = "device.dialog";
inline constexpr char DialogShow[] = "show";
inline constexpr char DialogAnswered[] = "answered";

// The share sheet, on Android devices only: "shareText" (title, text, chooser title).
inline constexpr char ShareId[] = "device.share";
inline constexpr char ShareText[] = "shareText";

// Every service extension answers "isSupported" with true.
inline constexpr char IsSupported[] = "isSupported";

}  // namespace rt::service_extensions
