-- Permission flags of the record screens and the companies a user may work with. Both follow the
-- login user (SESSION_USER), also while the suite's role is enabled with SET ROLE.

INSERT INTO zelta_mat.estado (uf, nome) VALUES ('GO', 'Goiás');
INSERT INTO zelta_fis.empresa (codigo_empresa, razao_social, uf) VALUES (1, 'Um', 'GO'), (2, 'Dois', 'GO'), (3, 'Três', 'GO');

DO $$
BEGIN
  -- No row: everything allowed.
  ASSERT zelta.pkg_zelta__get_no_insert() = 0 AND zelta.pkg_zelta__get_no_update() = 0
     AND zelta.pkg_zelta__get_no_delete() = 0, 'usuário sem permissões cadastradas deve poder tudo';
  -- Null flags read as 0.
  INSERT INTO zelta.usuario_permissao (usuario, no_insert, no_update, no_delete) VALUES (session_user, NULL, NULL, NULL);
  ASSERT zelta.pkg_zelta__get_no_insert() = 0 AND zelta.pkg_zelta__get_no_update() = 0
     AND zelta.pkg_zelta__get_no_delete() = 0, 'flags nulas devem valer 0';
  -- Each flag is read from its own column; the user name is compared without regard to case.
  UPDATE zelta.usuario_permissao SET usuario = upper(session_user), no_insert = 1, no_update = 0, no_delete = 1;
  ASSERT zelta.pkg_zelta__get_no_insert() = 1, 'no_insert';
  ASSERT zelta.pkg_zelta__get_no_update() = 0, 'no_update';
  ASSERT zelta.pkg_zelta__get_no_delete() = 1, 'no_delete';
END $$;

-- The role enabled by the module must not change whose flags are read.
INSERT INTO zelta.usuario_permissao (usuario, no_insert, no_update, no_delete) VALUES ('zelta_user', 0, 1, 0);
SET ROLE zelta_user;
DO $$
BEGIN
  ASSERT zelta.pkg_zelta__get_no_insert() = 1 AND zelta.pkg_zelta__get_no_update() = 0
     AND zelta.pkg_zelta__get_no_delete() = 1, 'com SET ROLE as permissões devem ser as do usuário da sessão';
END $$;
RESET ROLE;

DO $$
BEGIN
  -- A user with no company rows works with every company.
  ASSERT zelta.permissao_empresa(1) = 1 AND zelta.permissao_empresa(3) = 1, 'sem restrição: todas as empresas';
  ASSERT zelta.permissao_empresa(NULL) = 0, 'empresa nula não é permitida';

  -- Rows of another user do not restrict this one.
  INSERT INTO zelta.usuario_empresa (usuario, codigo_empresa) VALUES ('zelta_user', 1);
  ASSERT zelta.permissao_empresa(2) = 1, 'linhas de outro usuário não restringem o usuário da sessão';

  -- With rows, exactly those companies.
  INSERT INTO zelta.usuario_empresa (usuario, codigo_empresa) VALUES (upper(session_user), 2);
  ASSERT zelta.permissao_empresa(2) = 1, 'empresa 2 está liberada';
  ASSERT zelta.permissao_empresa(1) = 0, 'empresa 1 não está liberada para o usuário da sessão';
  ASSERT zelta.permissao_empresa(3) = 0, 'empresa 3 não está liberada';
END $$;

-- The company selector's filter, under the module's role.
SET ROLE zelta_user;
DO $$
BEGIN
  ASSERT (SELECT array_agg(e.codigo_empresa ORDER BY e.codigo_empresa) FROM zelta_fis.empresa e
           WHERE zelta.permissao_empresa(e.codigo_empresa) = 1) = ARRAY[2]::numeric[],
    'sob SET ROLE a lista de empresas deve seguir o usuário da sessão';
END $$;
RESET ROLE;
