// Mission progress, as far as the toast of a completed mission needs it: the missions' own lists and claims are not
// kept yet, so a command reports a mission's progress in the push that the game sends as it changes.
#include "localserver/core/World.h"
#include "proto/mission.pb.h"

namespace tarn::server {
namespace {

const Feature kMissions([](Registry& on) {
    on.command("mission-progress DATATYPE CONFIGID PROGRESS", [](const Arguments& arguments) {
        mission::MSG_MISSION_UPDATE_RESP update;
        mission::Mission& record = *update.mutable_mission();
        record.set_datatype(static_cast<uint32_t>(arguments.number(0)));
        record.set_configid(static_cast<uint32_t>(arguments.number(1)));
        record.set_progress(static_cast<uint32_t>(arguments.number(2)));
        World::current().currentRole().push(update);
        return "";
    });
});

}  // namespace
}  // namespace tarn::server
