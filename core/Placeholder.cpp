namespace ztk_placeholder {}
