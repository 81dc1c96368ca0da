"""What every hero looks like: the parts of art/templates/cast/ that make it, and their colours.

A hero is a race's build, a job's stance and armour, and a few parts of its own that carry the creature it was: ears,
horns, a snout or a beak, a shell or wings on its back, a tail. Each part is a template with its parameters, written as
in a recipe; `{fur}`, `{coat}`, `{trim}`, `{pale}`, `{deep}` and the other fields of a look stand for its colours.
cast.py puts the parts together, and pictures.py and figures.py draw every picture of a hero from the same look.
"""
from typing import NamedTuple

from heroes.roster import BY_ID, DEMON, FIGHTING, GOD, MAGE, MAGIC, SCIENCE, SUPPORT, TANK, WARRIOR, quality_of_star

# Skins of the folk, fair to deep, and a few that only some peoples have.
FAIR, WARM, TAN, DEEP = "#fadcc2", "#f2c6a0", "#d9a074", "#a8704c"
# The metals of the quality's finish: plain, fine, rare, and the highest.
FINISHES = {1: "#c0875a", 2: "#c4ccd8", 3: "#f0c048", 4: "#f6cc4a"}


class Look(NamedTuple):
    skin: str = FAIR
    eye: str = "#3a2a24"
    skull: str = ""           # further parameters of head.svg: jaw=1 snout=1
    face: str = ""            # further parameters of face.svg: fierce=1 open=1 ...
    hair: str = "hair_short"  # a template, with parameters of its own after it
    hair_color: str = "#6a4a3a"
    fur: str = "#a8a0a8"      # ears, tail and snout
    ears: str = ""            # parts behind the head
    paint: str = ""           # parts painted on the skin under the eyes: a panda's patches, a tiger's stripes
    mask: str = ""            # parts over the face
    gear: str = ""            # parts over the hair: goggles, helmets, haloes
    coat: str = "#4a6a9a"
    coat2: str = "#3a4a6a"
    torso: str = ""           # further parameters of torso.svg
    wear: str = ""            # parts over the coat: a gi's lapels and sash
    arms: str = ""            # of both arms
    arm: str = ""             # of the weapon arm alone
    glove: str = ""           # the hands' colour; the skin by default
    legs: str = "#3a4a6a"
    boots: str = "#5a3a2a"
    stance: str = ""          # further parameters of legs.svg
    back: str = ""            # a cape, a shell, a pack, wings; `a + b` lays one over another
    tail: str = ""
    weapon: str = ""          # in the front hand
    offhand: str = ""         # in the back hand
    pose: str = ""            # a pose of cast.POSES; the job's by default

    def colours(self, hero):
        """The names that a part's parameters may use."""
        element = hero.element
        return {**self._asdict(), "pale": element.light, "deep": element.dark, "trim": finish(hero),
                "glove": self.glove or self.skin}


def finish(hero):
    return FINISHES[quality_of_star(hero.star)]


# What a race wears, before a hero's own choices. Science: workshop coats over brass plate, goggles, riveted boots.
BUILDS = {
    SCIENCE: dict(gear="goggles color={pale} rim={trim}", torso="plate=1", stance="toe=1", boots="#5a3a2a",
                  arm="mech=1"),
    MAGIC: dict(torso="robe=1 collar=0", coat="#5a4aa0", coat2="#463a80", boots="#4a3a5a"),
    FIGHTING: dict(arms="bare=1", torso="collar=0", stance="spread=1", glove="#f4ece0", boots="#3a2a24",
                   wear="gi trim={trim} edge=#f4ece0 sash={deep} skin={skin}", coat="#f0e6d4", legs="#3a3a48"),
    GOD: dict(gear="halo color={trim}", coat="#f8f4ea", coat2="#e8d8b0", legs="#ece4d0", boots="#d8a440",
              torso="robe=0.6 collar=0", back="radiance color={pale} ray={trim}"),
    DEMON: dict(ears="horns_spike color=#2a1e2e", skin="#8a7ca8", eye="#ffd23a", face="fierce=0.6 fangs=1",
                coat="#3a2a4a", coat2="#2a1a3a", legs="#2a1e32", boots="#1e1624", torso="collar=1",
                back="cape_tattered color=#2a1a32 lining={deep} length=0.8"),
}
# What a job adds: how much armour and what it holds.
JOBS = {
    WARRIOR: dict(arms="pad=0.4", weapon="blade"),
    MAGE: dict(torso="robe=0.5", weapon="staff color={pale}"),
    TANK: dict(torso="bulk=1", arms="pad=1", stance="spread=1", offhand="buckler color={coat} trim={trim}", weapon="hammer"),
    SUPPORT: dict(torso="robe=0.3", weapon="staff color={pale}", offhand="flask color={pale}"),
}

_SCIENCE = {
    # A spark of a bug that lives in the lamps: feelers that glow, a coil on its rod, a round green hood of a coat.
    12101: dict(skin=FAIR, hair="hair_bob", hair_color="#7ab84a", ears="antennae color=#3a4a2a tip={pale} spread=0.6",
                coat="#7ab84a", coat2="#5a9a3a", legs="#4a7a3a", face="size=1.15 smile=1.4", gear="",
                weapon="staff color={pale} coil=1 metal={trim}"),
    # The wrench rat of the workshop: great round ears, a long pointed nose with whiskers, a thin tail, blue overalls
    # and a spanner.
    11202: dict(skin=WARM, hair="hair_short", hair_color="#8c8896", fur="#a8a4b4", ears="ears_round inner=#f4b0b8 size=1.55",
                mask="snout color=#ece4ec nose=#e27a8a long=1", face="mouth=0 fierce=0.4", coat="#3d78c0", legs="#2e5a94",
                tail="tail color=#f0b0b8 curl=0.9", weapon="wrench grip=#dc4a3c"),
    # The crab of the docks: eyes on stalks, a red shell of plate, a great pincer for a shield.
    13303: dict(skin=WARM, hair="", hair_color="#c83c2c", ears="antennae color=#c83c2c tip=#2a1a1a spread=1.2",
                gear="helm color=#d8503a trim={trim} + goggles color={pale} rim={trim}",
                coat="#d8503a", coat2="#a83a2a", legs="#8a3020", face="fierce=0.8 teeth=1",
                offhand="pincer color=#e0603c", weapon="hammer metal=#9aa4b4"),
    # The leopard courier on magnetic wheels: spotted pointed ears, a cat's tail, claws on a gauntlet.
    11407: dict(skin=WARM, hair="hair_bob", hair_color="#e0a040", fur="#e8b048",
                ears="ears_pointed inner=#f8d8b0 tip=#5a3a20", coat="#f0c048", coat2="#c08a30", legs="#4a3a5a",
                face="fierce=0.6 look=4 eye=#5a8a3a", tail="tail color=#e8b048 curl=0.3 tip=#5a3a20",
                weapon="claws trim={trim}", offhand=""),
    # The parrot of the star tower: a hooked beak, a crest of red feathers, green wings, a prism on her staff.
    12408: dict(skin=FAIR, hair="hair_swept", hair_color="#3aa84a", mask="beak color=#f4c430",
                face="mouth=0 eye=#3a8a3a", coat="#3aa04a", coat2="#2a7a3a", legs="#2a6a8a",
                back="wings_feather color=#3aa84a tip=#2a6ad0", weapon="staff color={pale} prism=1 metal={trim}"),
    # The otter who works afloat: a sleek broad head with its ears laid flat, a muzzle, a pack of potions, a flask,
    # a thick tail.
    14404: dict(skin=TAN, hair="hair_swept", hair_color="#8a5a34", fur="#9a6a40", ears="ears_round inner=#d8a888 size=0.45",
                mask="snout color=#e8d4c0 nose=#5a3a2a", face="mouth=0 lids=0.3", skull="jaw=0.6", coat="#5a9a6a", coat2="#4a7a5a",
                legs="#6a4a30", back="pack color=#8a5a3a potion={pale} potion2=#5ac8f0 potion3=#f07a9a",
                tail="tail color=#8a5a34 thick=0.6 curl=0.2", offhand="flask color={pale}", weapon=""),
    # The beacon bee who dances messages: feelers, clear wings, a coat in stripes of gold and black, a signal mast.
    14406: dict(skin=FAIR, hair="hair_bob", hair_color="#3a2a2a", ears="antennae color=#2a1a1a tip={pale} spread=1",
                coat="#f4c030", coat2="#2a2220", legs="#2a2220", torso="plate=0 robe=0.4", face="smile=1.5",
                back="wings_insect color=#c8ecff", weapon="staff color={pale} dish=1 metal={trim}", offhand=""),
    # The snail who carries a house of alloy: eyes on stalks, a great shell on the back, slow and sure.
    13101: dict(skin=FAIR, hair="hair_bob", hair_color="#b89a70", coat="#b08a5a", coat2="#8a6a44", legs="#6a5a4a",
                face="lids=0.45 smile=0.6", back="shell color=#d89a60 metal=#a8b0bc",
                gear="helm color=#a8b0bc trim={trim} + antennae color=#c8a078 tip=#3a2a24 spread=0.5", offhand="",
                weapon="wrench"),
    # The tyrant of iron jaws: an old skeleton given a boiler. A rust-red hide barred in brown, a tyrant's deep blunt
    # head with a heavy brow and an underbite of steel teeth, no horns, a ridge of spines down its back, a heavy tail.
    11513: dict(skin="#c87a44", hair="", eye="#ffd23a", face="mouth=0 fierce=1 size=0.9",
                paint="stripes color=#7a3a1e", mask="jaw_rex color=#c8703a teeth=#c4ccd8", ears="",
                gear="", coat="#6a4a3a", coat2="#4a3a2a", back="spikes color=#7a3a1e",
                torso="bulk=1", arms="pad=0.8", legs="#4a3a2a", tail="tail color=#c87a44 thick=1 curl=0.15",
                weapon="hammer metal=#8a8c96 trim={trim}"),
    # The doctor of the deep: hair of tentacles, goggles down for diving, a white coat, an eight-barrelled cold gun.
    12516: dict(skin="#f0d4d8", hair="hair_tentacle", hair_color="#c86a9a", face="smile=0.6",
                gear="goggles color={pale} rim={trim} down=1", coat="#eef2f6", coat2="#d8e0ea", torso="plate=0 robe=0.9",
                legs="#4a5a7a", weapon="blaster color={pale}", pose="aim"),
    # The rhino sapper who held up a mountain: a helmet under a rhino's two horns, the broadest plate, a great shield.
    13509: dict(skin="#c8c0bc", hair="hair_short", hair_color="#6a6070", face="fierce=0.7 size=0.9", coat="#7a8494",
                coat2="#5a6474", legs="#4a5060", gear="helm color=#9aa4b4 trim={trim} horn=1", torso="bulk=1",
                offhand="buckler color=#7a8494 trim={trim}", weapon="hammer metal=#9aa4b4 trim={trim}"),
    # The dolphin singer who sees wounds by their echo: fins and a crest, long blue hair, a fluke, an echo harp.
    14511: dict(skin="#e4eef6", hair="hair_long front=1", hair_color="#3a8ad0", ears="ears_fin color=#5aa0d8",
                face="smile=1.4 eye=#2a5a9a", coat="#bfe4f8", coat2="#8ac4e8", torso="plate=0 robe=0.7", legs="#4a7ab0",
                tail="tail color=#5aa0d8 thick=0.5 curl=0.6 fluke=1", weapon="lyre color={pale} wood={trim}",
                offhand=""),
}

_FIGHTING = {
    # The duck who learned half a palm art by the dojo pond: a flat beak, white down, a reed for a staff, calm above.
    32202: dict(skin=FAIR, hair="beast_tuft size=0.5", hair_color="#f4f0e8", mask="beak color=#f0a030 hook=0",
                gear="headband color={deep}",
                face="mouth=0 lids=0.35", coat="#7ab8d8", wear="gi trim={trim} edge=#f4ece0 sash={deep}", legs="#f0a030",
                boots="#f0a030", weapon="pole color=#8ac05a reed=1"),
    # The gong dog who cheers loudest by the ring: long drooping ears and no band, a long muzzle, an open bark, his
    # grandsire's gong.
    34303: dict(skin=WARM, hair="hair_swept", hair_color="#b87a44", fur="#a86a3a", ears="",
                mask="snout color=#f4e4d0 nose=#3a2a24 whiskers=0 long=1", face="mouth=1 open=0.7 smile=1.5",
                coat="#e8a040", coat2="#c88030", gear="ears_drop color=#a86a3a inner=#6a3a1a", offhand="",
                weapon="gong color=#d8a040"),
    # The kangaroo champion of three summers: tall ears, a muzzle, red gloves on both fists, a heavy tail to lean on.
    31406: dict(skin=TAN, hair="hair_bob", hair_color="#b06a3a", fur="#c07a44", ears="ears_pointed inner=#f0c8a8 tall=1.4",
                mask="snout color=#f0dcc4 nose=#5a3020 whiskers=0", face="mouth=0 fierce=0.7", glove="#dc3a2c",
                coat="#f4e8d8", wear="gi trim={trim} edge=#dc3a2c sash={deep} open=1 skin={skin}", legs="#8a2a20",
                tail="tail color=#c07a44 thick=1 curl=0.1", weapon="fist color=#dc3a2c"),
    # The boar who knows one move, the charge: bristles, small ears, a broad snout, iron tusks, an iron fist, no shield.
    33405: dict(skin="#b08a70", hair="hair_spiky", hair_color="#4a3228", fur="#6a4a38",
                ears="ears_pointed inner=#c89080 tall=0.7",
                mask="snout color=#d8a890 nose=#8a4a40 whiskers=0 + tusks color=#aab4c4",
                face="mouth=0 fierce=1 size=0.85", coat="#8a6a4a", wear="gi trim={trim} edge=#5a3a2a sash={deep} bulk=1",
                legs="#4a3a30", arms="pad=1", glove="#4a4a56", offhand="", weapon="fist color=#4a4a56 cuff=#8a6a4a"),
    # The monkey who pushed hands with the clouds: round ears, a pale face, a gold band, a long red staff, a curling tail.
    32407: dict(skin="#f0d0b0", hair="hair_short tuft=1", hair_color="#a86a3a", fur="#a86a3a",
                ears="ears_round inner=#f0c0a0 size=1.45", mask="snout color=#f8e4cc nose=#a86a50 whiskers=0",
                face="mouth=0 smile=1.6 look=4", gear="headband color=#f0c048", coat="#f4dc90",
                wear="gi trim={trim} edge=#c8553c sash={deep}", legs="#c8553c", tail="tail color=#a86a3a curl=1",
                weapon="pole color=#c8553c cap={trim}"),
    # The tiger lord of the howling ridge: round ears, striped cheeks, bare chest under an open gi, claws that split wind.
    31512: dict(skin="#f4b060", hair="hair_spiky", hair_color="#e8902c", fur="#e8902c",
                ears="ears_round inner=#f8e0c0 size=0.8",
                paint="stripes", mask="snout color=#fbeede nose=#3a2418 whiskers=0", face="mouth=0 fierce=1",
                gear="stripes crown=1",
                coat="#3a3a48", wear="gi trim={trim} edge=#1c8f8a sash={deep} open=1 skin={skin}", legs="#2a2a36", glove="#f4b060",
                tail="tail color=#e8902c curl=0.4 tip=#3a2418", weapon="claws trim={trim}"),
    # The fighting cock who wakes the sun: a tall red comb and a wattle, white down, a short beak, a sickle tail of
    # green-black, a gold spur knife.
    31513: dict(skin=FAIR, hair="hair_short tuft=0", hair_color="#f4ece0", mask="beak color=#f4c430 hook=0",
                gear="comb color=#e03a2c",
                face="mouth=0 fierce=0.8", coat="#f4e0b0", wear="gi trim={trim} edge=#e03a2c sash={deep}", legs="#6a3a2a",
                back="tail_plume color=#e8702c tip=#2a5a4a", weapon="blade metal={trim} grip=#8a2a20"),
    # The eagle who nests in the storm: a white crown, a hooked beak, iron wings marked with lightning.
    31514: dict(skin=WARM, hair="hair_spiky", hair_color="#f4f0e8", mask="beak color=#f4c030 hook=1",
                face="mouth=0 fierce=1 eye=#d8a020", coat="#5a4a3a", wear="gi trim={trim} edge=#f4f0e8 sash={deep}",
                legs="#3a2e28", back="wings_feather color=#8a94a8 tip={deep}", weapon="blade metal=#c4ccd8 broad=1"),
    # The serpent master who founded eighteen fists: long green hair, slit-lidded yellow eyes, a coiling tail.
    32515: dict(skin="#d8e8c0", hair="hair_long front=1", hair_color="#3a8a4a", eye="#c8a020", fur="#5aa050",
                face="lids=0.4 fangs=1 smile=0.5", coat="#f4f0e0", coat2="#e0dcc4", torso="robe=0.8",
                wear="gi trim={trim} edge=#3a8a4a sash={deep}", legs="#3a6a3a", tail="tail color=#5aa050 thick=0.8 curl=1",
                weapon="blade metal=#9ad080 grip=#3a6a3a"),
    # The panda master whom no one can move: black ears and eye patches, a saffron robe, a bamboo staff older than the hall.
    33515: dict(skin="#f8f6f2", hair="hair_short tuft=0", hair_color="#f4f2ee", fur="#2a2a32",
                ears="ears_round inner=#4a4a52 size=1.1", paint="patches",
                mask="snout color=#ffffff nose=#2a2a32 whiskers=0",
                face="mouth=0 lids=0.5 smile=0.8", coat="#e89a30", coat2="#c87a20", torso="robe=0.6",
                wear="gi trim={trim} edge=#a8402a sash={deep} bulk=1", legs="#2a2a32", arms="pad=0", glove="#2a2a32", offhand="",
                weapon="pole color=#8ac05a bamboo=1"),
    # The old water buffalo who keeps a tea stall at the ferry: broad horns, a wide muzzle, a clay teapot that heals.
    34516: dict(skin="#a8a0a0", hair="hair_short tuft=0", hair_color="#5a5458", fur="#6a6468",
                ears="horns_crescent color=#5a5048", mask="snout color=#c8bcbc nose=#3a3236 whiskers=0",
                face="mouth=0 lids=0.45 smile=1.2", coat="#6a8a5a", coat2="#4a6a3a", torso="robe=0.7",
                wear="gi trim={trim} edge=#e8dcc0 sash={deep}", legs="#4a4a44", offhand="", weapon="teapot color=#8a4a3a"),
}

_DEMON = {
    # The little bat demon who means to be a singer: great bat ears wider than her head, webbed wings, a pipe whose
    # note fells the hall.
    52401: dict(skin="#8a7ca8", hair="hair_short tuft=1", hair_color="#2a2038", fur="#5a4a6a",
                ears="ears_pointed color=#5a4a6a inner=#c890b0 tall=2",
                face="open=1 smile=1.2", back="wings_bat color=#4a3a5a", weapon="pipe_bell color=#5a3a6a bell={pale}"),
    # The scorpion of the scorched sands, a bounty hunter: a veil against the sand, a sting that rises over her shoulder.
    51402: dict(skin="#c86a50", hair="hair_bob", hair_color="#6a1e1a", eye="#ffe060", face="fierce=0.9 mouth=0", mask="veil color=#e8b070",
                ears="horns_spike color=#3a1410 long=0.55", coat="#7a2a20", coat2="#5a1a16", legs="#4a1a16",
                back="cape_tattered color=#4a1a16 lining={deep} length=0.7 + tail_sting color=#c8503a sting={pale}",
                offhand="pincer color=#c8503a", weapon="claws metal=#ffb35c trim={trim}"),
    # The spider who weaves the night sky each dusk: long dark hair with no horns, a row of eyes, eight jointed legs
    # behind, a spindle of night.
    52510: dict(skin="#7a6a9a", hair="hair_long front=1", hair_color="#1e1630", face="size=1.1 lids=0.25 smile=0.6",
                ears="", coat="#2a1e40", coat2="#1e1630", torso="robe=1",
                back="legs_spider color=#2a1e3a joint={pale} + cape_tattered color=#1e1630 lining={deep} length=0.9",
                gear="hood color=#2a1e40 lining=#7a6a9a point=1 + eyes_more color=#ffd23a",
                weapon="spindle color={pale} wood=#2a1e2e"),
    # The old one of the lightless trench: hair of tentacles, more of them behind, an anchor from one of its wrecks.
    52511: dict(skin="#5a8a90", hair="hair_tentacle", hair_color="#3a6a78", eye="#9af0ff",
                face="size=1.2 fangs=0 smile=-0.4",
                ears="", coat="#1e3a44", coat2="#162a34", torso="robe=0.7", back="tentacles color=#3a7a84 sucker=#e8c8d0",
                weapon="anchor color=#5a6470"),
    # The crocodile of the dark river, its back the ferry: a long toothy snout, obsidian scales, a ridge of spikes, an oar.
    53503: dict(skin="#5a8a4a", hair="hair_spiky", hair_color="#2a4a2a", fur="#4a7a3a", eye="#ffd23a",
                ears="horns_spike color=#1e2a1e long=0.6", mask="jaw_long color=#6a9a50",
                face="mouth=0 fierce=0.8 size=0.85", coat="#2a2a34", coat2="#1e1e28", back="spikes color=#1e2424",
                tail="tail color=#4a7a3a thick=1 curl=0.1", offhand="buckler color=#2a2a34",
                weapon="pole color=#4a3a30 paddle=1 cap=#2a2a34"),
    # The peacock strategist of the dusk court: a crest, a small beak, a tail of a hundred eyes, a fan that sees ahead.
    54506: dict(skin="#6a7ac0", hair="hair_swept", hair_color="#1e3a8a", eye="#f0c048",
                ears="antennae color=#1e3a8a tip=#f0c048 spread=0.7",
                mask="beak color=#d8b050 hook=1 small=1", face="mouth=0 fierce=0.3 lids=0.3", coat="#1e4a6a", coat2="#163a54",
                torso="robe=0.8", back="fan_eyes color=#1e7a6a eye=#2a3a9a ring=#f0c048", offhand="",
                weapon="featherfan color=#1e7a6a eye=#2a3a9a ring=#f0c048"),
}

_MAGIC = {
    # The frog apprentice of the reed bay: a hood with a frog's two eyes on its crown, a wide grin, a lotus-leaf staff
    # that blows bubbles.
    22203: dict(skin="#d8ecb8", hair="hair_short", hair_color="#5a9a4a", face="smile=1.7 size=1.1 look=3",
                gear="hood color=#6ab04a lining=#d8f0b0 eyes=1", coat="#4a8ac0", coat2="#3a6a9a", legs="#3a5a7a",
                weapon="rod color={pale} wood=#6a8a3a leaf=1"),
    # The hedgehog of the magic orchard: a back of quills in bloom, a pointed nose, a staff of wound vine and thorn.
    21301: dict(skin=WARM, hair="hair_spiky", hair_color="#7a5a3a", mask="snout color=#f0dcc4 nose=#3a2a24 whiskers=0 long=1",
                face="mouth=0 fierce=0.5", coat="#6a9a4a", coat2="#4a7a3a", legs="#5a4a3a", torso="robe=0.35",
                back="quills color=#8a6a4a tip=#f0e4d0 bloom=#f490b0", weapon="rod color={pale} wood=#5a8a3a thorn=1"),
    # The tortoise who carries a lost spell book on her shell: a high mossy shell carved with glowing runes, a green hood.
    23302: dict(skin="#e8dcb0", hair="hair_bob", hair_color="#e8e4d8", face="lids=0.4 smile=0.8 mouth=0",
                mask="beak color=#b8a060 hook=0 small=1", gear="", coat="#8a7a4a", coat2="#6a5a3a", legs="#5a5a3a",
                back="shell_dome color=#7a8a4a rune={pale} moss=#5aa04a", offhand="tome color=#5a7a3a trim={trim}",
                weapon=""),
    # The library's night keeper who steps from shadow to shadow: a hood with a cat's ears, a cat's tail, a cloak, a
    # crescent blade.
    21407: dict(skin=FAIR, hair="hair_swept", hair_color="#f0e8f8", fur="#3a2a4a", eye="#d8b030",
                gear="hood color=#3a2e5a lining=#b890e0 ears=1", face="fierce=0.5 look=4", coat="#4a3a6a", coat2="#2e2444",
                legs="#2e2444", torso="robe=0.3", back="cape color=#2e2444 lining=#8a6ac0 length=0.8",
                tail="tail color=#3a2a4a curl=0.8", weapon="crescent metal={pale} grip=#2e2444", pose="strike"),
    # The fox of the red-leaf slope: pointed ears tipped white, a great brush of a tail, a lantern of foxfire.
    22408: dict(skin=FAIR, hair="hair_long front=1", hair_color="#e0702c", fur="#e8803a",
                ears="ears_pointed inner=#fff0e0 tip=#fff8f0", face="smile=1.3 lids=0.2 look=4", coat="#c8402c",
                coat2="#f4e4d0", legs="#6a2a2a", tail="tail color=#e8803a thick=0.9 curl=0.7 tip=#fff8f0",
                weapon="lantern color={pale} wood=#6a3a2a metal={trim}"),
    # The rabbit who hears seeds sprout: long ears, a flowered smock, a wand of lily-of-the-valley.
    24406: dict(skin=FAIR, hair="hair_bob", hair_color="#f0e4d8", fur="#f8f0ea", ears="ears_long inner=#f6b4c0 droop=0.4 tilt=20",
                face="smile=1.4 size=1.1 fierce=-0.3", coat="#8ac870", coat2="#f4f0e0", legs="#6a9a5a", torso="robe=0.6",
                weapon="rod color={pale} wood=#6a8a3a bells=1", offhand=""),
    # The wolf who leads the birch snows' pack: pointed grey ears, a long muzzle and fangs, a cloak of fur, an ice blade.
    21510: dict(skin="#e8eef4", hair="hair_spiky", hair_color="#8a98a8", fur="#9aa8b8", eye="#3a8ad0",
                ears="ears_pointed inner=#e0e8f0 tall=1.2", mask="snout color=#eef2f6 nose=#2a2a3a whiskers=0 long=1",
                face="mouth=0 fierce=0.9", coat="#3a5a8a", coat2="#2a4068", legs="#2a3a5a", torso="robe=0.3",
                arms="pad=0.7", back="cape color=#c8d4e0 lining=#8aa0b8 length=0.7",
                tail="tail color=#9aa8b8 thick=0.8 curl=0.4 tip=#eef2f6", weapon="blade metal={pale} trim={trim} broad=1"),
    # The old headmaster of the star academy: an owl's beak and ear tufts, a wizard's hat, brown wings, a chart of stars.
    22512: dict(skin="#f0e0c8", hair="hair_short tuft=0", hair_color="#e8e0d0", fur="#8a6a4a",
                ears="ears_pointed color=#8a6a4a inner=#c8a880 tall=0.7", mask="beak color=#e8b040",
                face="mouth=0 eye=#d89a20 size=1.25", gear="hat_wizard color=#3a3a8a band={trim}",
                coat="#3a3a8a", coat2="#2a2a6a", legs="#2a2a5a",
                back="wings_feather color=#9a7a5a tip=#6a4a30", offhand="tome color=#2a2a6a trim={pale} scroll=1",
                weapon="staff color={pale} metal={trim}"),
    # The mammoth who slept ten thousand years in a glacier: a trunk and tusks of ice, great flat ears, a coat of fur.
    23509: dict(skin="#d8c8b8", hair="hair_spiky", hair_color="#7a4a2a", fur="#8a6a54", ears="ears_flap inner=#d8a890",
                mask="trunk color=#9a7a62 tusk={pale}", face="mouth=0 smile=0.6 size=0.9", coat="#5a7aa0", coat2="#3a5a80",
                legs="#4a3a2a", torso="robe=0.4", back="cape color=#8a5a3a lining=#c8a078 length=0.55",
                offhand="buckler color=#8ab8d8 trim={trim}", weapon="hammer metal={pale} wood=#6a4a2a trim={trim}"),
    # The traveller of dreams: a butterfly's painted wings, feelers, long hair, a crescent wand that scatters dream dust.
    24511: dict(skin=FAIR, hair="hair_long front=1", hair_color="#c8b0f0", ears="antennae color=#3a2a4a tip={pale} spread=0.8",
                face="smile=1.2 lids=0.25 eye=#5a4aa0", coat="#9ad8d0", coat2="#6ab0c0", legs="#4a6a8a", torso="robe=0.9",
                back="wings_butterfly color=#5ac0e8 color2=#a060e0 spot={pale}", weapon="rod color={pale} wood=#6a5a8a moon=1",
                offhand=""),
}

_GOD = {
    # The dove who carries wishes up to the temple: white wings, a small beak, long white hair, an olive branch.
    44403: dict(skin=FAIR, hair="hair_long front=1", hair_color="#f4f0ec", mask="beak color=#f4b848 small=1",
                face="mouth=0 smile=1.2 eye=#5a6a9a", back="wings_feather color=#fbfaf6 tip=#c8d4e4",
                weapon="rod color={pale} wood=#8a6a3a olive=1", offhand=""),
    # The gatekeeper of the temple whose fleece is real cloud: golden curled horns, a shepherd's crook, a cloud shield.
    43401: dict(skin="#f0e4dc", hair="hair_cloud", hair_color="#f4f6fa", face="lids=0.45 smile=0.9 size=0.9",
                gear="horns_curl color={trim} + halo color={trim}", torso="bulk=1 robe=0.4", coat="#eef4fa", coat2="#c8d8e8",
                back="", offhand="buckler color=#dce8f4 trim={trim}", weapon="rod metal={trim} crook=1"),
    # The lion king with noon in his mane: a blazing mane, a muzzle, a sunburst behind him, the sun-wheel's sword.
    41501: dict(skin="#f4d8a8", hair="hair_short tuft=0", hair_color="#e8a030", fur="#d88a2a",
                ears="mane color=#c8702a tip=#f4b848 inner=#f8d8a8", gear="", mask="snout color=#fbecd0 nose=#6a3a2a whiskers=0",
                face="mouth=0 fierce=0.8 eye=#a86a10", coat="#f8f4ea", coat2="#f0c048", torso="robe=0.3 plate=1",
                arms="pad=0.8", tail="tail color=#e8a848 curl=0.6 tip=#a8582a", weapon="blade metal=#fff4c2 trim={trim} broad=1"),
    # The old dragon of the valley's wind and rain: branching horns, a long muzzle with whiskers, a long tail, the pearl.
    42502: dict(skin="#d8f0e4", hair="hair_spiky", hair_color="#3a8ac0", fur="#4a9ac0", eye="#c89a20",
                gear="antlers color=#f0d890 fin=#4aa0c8", mask="snout_dragon color=#8ad0c0 whisker={trim}",
                face="mouth=0 fierce=0.4", coat="#3a7ac0", coat2="#2a5a98", legs="#2a4a7a",
                torso="robe=0.7", back="", tail="tail color=#4a9ac0 thick=1 curl=0.8 tip={pale}",
                weapon="pearl color={pale}", offhand=""),
    # The holy beast seen after rain: a horn of rainbow crystal, white pointed ears, a pink mane and tail.
    44505: dict(skin=FAIR, hair="hair_long front=1", hair_color="#f08ac0", fur="#fbf8fc",
                ears="ears_pointed inner=#f6c8d8 tall=0.9", gear="horn_unicorn color={pale}",
                face="smile=1.3 eye=#8a5ac0", tail="tail color=#f08ac0 thick=0.7 curl=0.5 tip=#b8c8ff",
                weapon="staff color={pale} prism=1 metal={trim}", offhand=""),
}

# Fields that hold further parameters of one template: a later choice sets some of them and keeps the rest.
_PARAMETERS = ("face", "torso", "arms", "arm", "stance")


def merge(*choices):
    """Choices laid one over another: a later one replaces a field, or sets some parameters of a template's."""
    merged = {}
    for choice in choices:
        for field, value in choice.items():
            if field in _PARAMETERS and field in merged:
                pairs = dict(word.split("=", 1) for word in f"{merged[field]} {value}".split())
                value = " ".join(f"{name}={setting}" for name, setting in pairs.items())
            merged[field] = value
    return merged


LOOKS = {id: merge(BUILDS[BY_ID[id].race], JOBS[BY_ID[id].job], choice)
         for id, choice in {**_SCIENCE, **_MAGIC, **_FIGHTING, **_GOD, **_DEMON}.items()}


def look_of(hero):
    """The look of a hero, or None while its race is not drawn yet."""
    choice = LOOKS.get(hero.id)
    return Look(**choice) if choice is not None else None
