// What a hero's equipment and rune slots offer: the pieces of the bag that fit, in the order the pickers list them,
// whether the one-key button equips or removes, and how a rune slot stands.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "proto/hero.pb.h"
#include "proto/item.pb.h"

namespace tarn {

struct TAB_Hero;

/// Unworn equipment of that `ItemType`, the server's score first; equal scores by config id, then bag order.
std::vector<const item::Item*> equipmentCandidates(std::span<const item::Item> bag, int slotKind);
/// Every unworn rune, whatever type the slot names: higher quality first, then the server's score.
std::vector<const item::Item*> runeCandidates(std::span<const item::Item> bag);

/// True when the one-key button equips: some unworn piece fills an empty slot or beats the worn one by its equipment
/// score. Otherwise it removes, unless nothing is worn.
/// The config id worn in an equipment slot, and the record id in a rune slot; 0 for none. Slots count from 1.
int wornAt(const hero::Hero& hero, int slot);
uint64_t runeAt(const hero::Hero& hero, int slot);

bool oneKeyEquips(const hero::Hero& hero, std::span<const item::Item> bag);
bool wearsEquipment(const hero::Hero& hero);

struct RuneSlotState {
    enum class Kind { Hidden, Locked, Open };
    Kind kind = Kind::Hidden;
    /// What a locked slot waits for; 0 where it needs none.
    int level = 0;
    int star = 0;
};
/// Slots count from 1. Hidden where the row lists no such slot, or the slot waits for a star that the hero's line
/// never reaches.
RuneSlotState runeSlotState(const hero::Hero& hero, const TAB_Hero& row, int slot);

/// The worn piece's soul badge: none below star 10, without the four fixed skills, or where the piece is not good
/// enough for any level of the soul.
std::optional<int> soulBadge(const hero::Hero& hero, int slot);
/// Whether the hero can enter the equipment soul at all.
bool offersSoul(const hero::Hero& hero);

}  // namespace tarn
