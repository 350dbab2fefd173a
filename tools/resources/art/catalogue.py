"""Every picture the game loads: its file name, its size and who draws it.

Sizes and sheet cells are fixed by the game code that cuts the pictures;
the cells listed here are the ones the code cuts, kept beside the sizes so a
reader can check both at once."""

from . import kit, scenery, vehicles

# Cells (x, y, w, h) that the game cuts from a sheet.
CELLS = {
    "w1_clouds.png": [(0, 0, 200, 85), (200, 0, 155, 73), (355, 0, 125, 61), (0, 85, 480, 85), (0, 170, 480, 81)],
    "w1_trees.png": [(0, 0, 145, 244), (146, 0, 119, 207), (266, 0, 210, 237), (476, 0, 180, 208)],
    "monets.png": [(50 * i, 0, 50, 50) for i in range(5)],
    "finish_flag_ani.png": [(76 * (i % 6), 127 * (i // 6), 76, 127) for i in range(12)],
    "green_sand.png": [(652 - 163 * (i % 5), 435 - 87 * (i // 5), 163, 87) for i in range(30)],
    "btns.png": [(x, 81 * r, 292, 81) for r in range(10) for x in (0, 292)]
    + [(0, 893, 146, 80), (146, 893, 146, 80), (292, 893, 146, 80), (438, 893, 146, 80)],
    "sound_status.png": [(0, 0, 50, 40), (50, 0, 50, 40)],
    "music_btn.png": [(0, 0, 62, 40), (62, 0, 62, 40)],
    "arrows.png": [(0, 0, 50, 140), (50, 0, 50, 140)],
    "center_obj_frames.png": [(0, 0, 530, 328), (0, 328, 530, 328)],
}


def plain(name, size):
    """A flat stand-in: the picture's area and each of its cells outlined."""
    w, h = size
    cv = kit.Canvas(w, h, ss=1)
    cells = CELLS.get(name, [(0, 0, w, h)])
    for i, (x, y, cw, ch) in enumerate(cells):
        c = kit.mix(kit.SKY, kit.ORANGE, (i % 5) / 4.0)
        kit.ink(cv, kit.Rect(x + 1, y + 1, x + cw - 1, y + ch - 1), c, ow=1, shade_color=False, light_color=False)
    return cv.image()


def _stub(name):
    return lambda size: plain(name, size)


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
    ("car1_wheel_1.png", (80, 80)),
    ("car2_wheel_1.png", (84, 84)),
    ("car3_wheel_1.png", (80, 80)),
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


def _makers():
    """Name -> drawing function (size -> PIL image); stand-ins where none."""
    makers = {}
    for part in (scenery, vehicles):
        makers.update(part.makers())
    return makers


def _pictures():
    makers = _makers()
    return [(name, size, makers.get(name, _stub(name))) for name, size in _SIZES]


PICTURES = _pictures()


def write(out_dir, name, size, make):
    kit.save(make(size), out_dir, name, size)
