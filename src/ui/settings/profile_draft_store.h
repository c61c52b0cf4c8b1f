#pragma once
// What a settings page's Save stores from its edited copy of the profile.

class AppState;
struct Profile;

// Copies the user-editable fields of `draft` into the stored profile (never the start
// values, the body styles, the last check-in or the onboarding and disclaimer flags). A new
// check-in interval moves the next check-in day to the last check-in (today without one)
// plus the interval, or clears it for manual check-ins, and resyncs the reminders. A current
// weight more than 0.01 kg from the stored one becomes today's weigh-in, replacing the one
// already there (keeping its id, waist, body fat and notes).
void storeProfileDraft(AppState& state, const Profile& draft);
