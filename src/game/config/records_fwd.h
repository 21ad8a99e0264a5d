/// The names of the records and their enumerations, for headers that only pass them along.
#pragma once

#include "game/config/record_enums.h"

namespace game::JsonClass {

class Action;
class Activity;
class Awards;
class BaseSkin;
class BattleEffect;
class Box;
class CameraShakeLevel;
class Chapter;
class Chip;
class Condition;
class Event;
class Fightable;
class FunctionPreview;
class FunctionUnlock;
class Global;
class Guide;
class Handbook;
class Hero;
class JsonBase;
class Mission;
class Monster;
class NPC;
class ParaControl;
class Paradrop;
class PlayerBase;
class PopView;
class Priority;
class PVE;
class Sign;
class Skill;
class Star;
class SubActivity;
class Talent;
class TalentCount;
class Trigger;
class Turret;
class TurretUnlock;
class Weapon;

}  // namespace game::JsonClass
