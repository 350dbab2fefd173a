namespace ztk_placeholder_support {}
