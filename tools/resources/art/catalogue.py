"""Every picture the game loads: its file name, its size and who draws it.

The sizes are fixed by the game: several feed the physics, others place
children or cut sheets (sheet cells: cells.py)."""

from . import hud, kit, menus, scenery, vehicles

_SIZES = [
    # world 1 scenery
    ("w1_bg.png", (1000, 600)),
    ("w1_bg2.png", (1000, 600)),
    ("w1_bg3.png", (1000, 600)),
    ("w1_clouds.png", (480, 251)),
    ("w1_trees.png", (656, 244)),
    ("w1_ground_texture.png", (512, 512)),
    ("w1_limiter_left.png", (100, 600)),
    ("w1_limiter_right.png", (100, 600)),
    # cars, wheels, driver
    ("car1_car.png", (200, 100)),
    ("car2_car.png", (220, 80)),
    ("car3_car.png", (200, 100)),
    ("car4_car.png", (220, 80)),
    ("car1_wheel_1.png", (72, 72)),
    ("car2_wheel_1.png", (84, 84)),
    ("car3_wheel_1.png", (72, 72)),
    ("car4_wheel_1.png", (80, 80)),
    ("car4_wheel_2.png", (84, 84)),
    ("car1_man_1_body.png", (40, 50)),
    ("car1_man_1_head.png", (36, 36)),
    # race display, pedals, markers, pick-ups
    ("pause_active.png", (64, 64)),
    ("pause_selected.png", (64, 64)),
    ("panel.png", (613, 200)),
    ("red_pointer.png", (12, 150)),
    ("fuel_indicator.png", (1, 14)),
    ("brake_pedal.png", (140, 180)),
    ("gas_pedal.png", (140, 180)),
    ("money.png", (50, 50)),
    ("canister.png", (40, 50)),
    ("monets.png", (250, 50)),
    ("finish_flag_ani.png", (456, 254)),
    ("deflector.png", (80, 100)),
    ("stop_symbol.png", (60, 140)),
    ("green_sand.png", (815, 522)),
    # boxes and the button sheet
    ("message_box_1.png", (1000, 600)),
    ("message_box_2.png", (1000, 600)),
    ("message_box_btn_close.png", (64, 64)),
    ("btns.png", (584, 973)),
    # garage
    ("guibg.png", (1000, 600)),
    ("sound_status.png", (100, 40)),
    ("music_btn.png", (124, 40)),
    ("arrows.png", (100, 140)),
    ("center_obj_frames.png", (530, 656)),
    ("jeep_open.png", (465, 259)),
    ("armored_open.png", (465, 259)),
    ("armored_closed.png", (465, 259)),
    ("ghost_rider_open.png", (465, 259)),
    ("ghost_rider_closed.png", (465, 259)),
    ("green_world_mini_open.png", (465, 259)),
    ("ice_world_mini_closed.png", (465, 259)),
    ("ice_world_mini_open.png", (465, 259)),
    ("desert_world_mini_closed.png", (465, 259)),
    ("desert_world_mini_open.png", (465, 259)),
    ("industrial_world_mini_closed.png", (465, 259)),
    ("industrial_world_mini_open.png", (465, 259)),
    ("4wd.png", (180, 140)),
    ("4wd_push.png", (180, 140)),
    ("engine.png", (180, 140)),
    ("engine_push.png", (180, 140)),
    ("suspension.png", (180, 140)),
    ("suspension_push.png", (180, 140)),
    ("tires.png", (180, 140)),
    ("tires_push.png", (180, 140)),
    ("loader.png", (1000, 600)),
]


def _pictures():
    makers = {}
    for part in (scenery, vehicles, hud, menus):
        makers.update(part.makers())
    missing = [name for name, _ in _SIZES if name not in makers]
    if missing:
        raise RuntimeError("no drawing for " + ", ".join(missing))
    return [(name, size, makers[name]) for name, size in _SIZES]


PICTURES = _pictures()


def write(out_dir, name, size, make):
    kit.save(make(size), out_dir, name, size)
