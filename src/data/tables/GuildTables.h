// The guild society: levels, roles, donations, member activity, skills, red envelopes and the mini-game.
#pragma once

#include "data/Table.h"

namespace tarn {

/// By guild level.
struct TAB_Guild {
    int id;
    int64_t Exp;  ///< to the next level; 0 on the top one
    int MemberLimit;
    int ViceChairman;  ///< seats
    int64_t Vitality;
};

/// What a role may do. The id is a member's `authority`: 1 member, 2 vice-chairman, 3 chairman.
struct TAB_GuildAuthority {
    int id;
    bool Name;  ///< rename the guild
    bool Notice;
    bool Click;      ///< remove a member
    bool Condition;  ///< set the join conditions
    bool Enlist;     ///< post the recruitment message
    bool Apply;      ///< answer applications
    bool Appoint_vicechairman;
    bool Appoint_chairman;
    bool Dissolve;
    std::string_view s_AuthName;
};

/// A kind of donation.
struct TAB_GuildBuild {
    int id;
    ItemCount u_NeedItem;
    List<ItemCount> u_Reward;
    std::string_view s_Describe;
};

/// A donation box. Its id is its bit in the player's `boxreward`.
struct TAB_GuildContribute {
    int id;
    int Dropid;
    int64_t TotalExp;  ///< the guild's donation total that opens it
};

struct GuildTaskTrigger {
    int kind;
    int parameter;  ///< the kind of donation, for kind 5
};

/// An activity task.
struct TAB_GuildActive {
    int id;
    std::string_view s_Name;
    int ResetType;
    GuildTaskTrigger u_Type;
    int Time;  ///< times needed
    int ActiveReward;
    int Sourceid;
};

/// By a member's activity level.
struct TAB_GuildMembersLv {
    int id;
    int64_t LvActive;                     ///< the total activity that reaches it
    List<AttributeValue> u_AddAttribute;  ///< the whole bonus, not an increment
    List<ItemCount> u_Reward;
};

/// A price of which a reset gives a share back.
struct RefundableCost {
    static constexpr std::string_view kRefersTo = "TAB_Item";

    int id;
    int64_t count;
    int refundPercent;
};

/// One level of a regular skill, with the price of reaching it. The id is job * 10000 + slot * 1000 + level.
struct TAB_GuildSkill {
    int id;
    int Profession;  ///< a hero job
    int Sequence;    ///< the slot, 1 to 6
    int Empyrean;    ///< the round of the six slots that it belongs to
    int Lv;          ///< from 1
    std::string_view s_Name;
    int Icon;
    List<RefundableCost> u_NeedItem;
    AttributeValue u_Attribute;  ///< what this level adds
    int GotoSkill;               ///< the row learnt next; 0 after the last
    int NeedOtherEmp;            ///< the level that the other jobs need first; 0 for none
};

/// The levels that the PvP skills of the same job and of the other jobs need.
struct GuildPvpSkillGate {
    int own;
    int other;
};

/// One level of a PvP skill, with the price of leaving it. Ids as in TAB_GuildSkill.
struct TAB_GuildPvpSkill {
    int id;
    int Profession;
    int Sequence;  ///< 1 to 4 are stat gifts, 5 the special skill
    int Lv;        ///< from 0
    int Icon;
    int Skillid;                      ///< 0 at level 0
    List<RefundableCost> u_NeedItem;  ///< empty on the top level
    std::optional<GuildPvpSkillGate> u_NeedAllSkill;
    std::string_view s_Name;  ///< "attribute picture|label|total"
};

struct TAB_GuildRedEnvelope {
    int id;
    std::string_view s_Name;
    int CountDown;  ///< its life in seconds
    int Issued;     ///< shares
    int ItemId;     ///< split at random
    int64_t ItemCount;
    int64_t Min;
    int ItemFixedId;  ///< split evenly
    int64_t ItemFixedCount;
    int Value;
    int TypeId;  ///< the recharge type that buys it
};

/// By the number of creatures found in the mini-game.
struct TAB_GuildZappetReward {
    int id;
    int Reward;
};

}  // namespace tarn
