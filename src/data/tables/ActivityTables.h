// What ties the server's timed activities to pages, tabs and jumps, and the weekly calendar.
#pragma once

#include "data/Table.h"

namespace tarn {

/// A variant of an activity that the client can show, or a slot that opens an entry screen with tabs.
struct TAB_ActivityDescribe {
    int id;
    std::string_view s_activity;  ///< the screen's class name
    int Activityid;               ///< an activity id (from 1001) or a slot number
    std::string_view s_Name;      ///< shown for slots only
    int LvOpen;                   ///< not consulted for slots
    int Photoid;                  ///< the activity's `picture`; 1 for slots
    int Buttonid;                 ///< "res/icon/UIActivity/activity_<n>.png"
    int Effectid;                 ///< played on the selected tab; 0 for none
};

/// A tab of the carnival.
struct TAB_ActivityClassify {
    int id;
    std::string_view s_Describe;
    List<int> u_Type;  ///< rule types
};

/// By rule type.
struct TAB_ActivityJump {
    int id;
    int Jumpid;  ///< 0 for none
};

/// By day of the eight-day login.
struct TAB_ActivityEightdays {
    int id;
    int effect;  ///< 0 for none
};

enum class CalendarDays {
    Weekdays = 1,    ///< 1 is Monday, 7 Sunday
    SeasonDays = 2,  ///< 1 is the day on which the arena season starts
};

struct TAB_ActivityCalendar {
    int id;
    std::string_view s_AcName;
    CalendarDays TimeType;
    List<int> u_Time;
    int Background;  ///< "res/icon/Daily/daily_<n>.png"
    std::string_view s_AcTime;
    std::string_view s_AcDes;
    List<int> u_Reward;
    int Jumpid;
};

}  // namespace tarn
