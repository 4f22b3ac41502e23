SELECT zelta.pkg_zelta__set_empresa(:EMPRESA)
